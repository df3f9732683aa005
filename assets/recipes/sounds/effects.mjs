// The sound effects: cards are shaped noise, coins are small bells, and the tunes share the key of C.
import { times } from '../../draw/svg.mjs';
import { horn, mix, modal, noise, pitch, room, struck, swell } from './synth.mjs';

const bell = (note, decay) =>
  modal(pitch(note), decay, [[1, 1, 1], [2, 0.25, 0.6], [3.01, 0.1, 0.35], [4.2, 0.05, 0.2]]);
const marimba = (note, decay) => modal(pitch(note), decay, [[1, 1, 1], [3.93, 0.22, 0.25], [9.2, 0.04, 0.1]], 0.003);
const coin = (frequency, decay) => modal(frequency, decay, [[1, 1, 1], [1.52, 0.5, 0.7], [2.33, 0.25, 0.4]], 0.001);
const thud = (frequency, decay) => modal(frequency, decay, [[1, 1, 1], [1.6, 0.5, 0.6], [2.7, 0.25, 0.4]]);

const snap = (random, from) => noise(random, { seconds: 0.05, from, q: 0.9, envelope: struck(0.001, 0.008) });
const slide = (random, seconds, from, to) =>
  noise(random, { seconds, from, to, q: 1.1, envelope: swell(seconds * 0.35, seconds) });

/** A card leaves the hand, skims the felt for `seconds` and lands. */
const thrownCard = (seconds, from, to) => (random) =>
  mix([
    [0, 0.5, snap(random, from * 1.3)],
    [0, 0.6, slide(random, seconds, from, to)],
    [seconds * 0.7, 1.1, snap(random, to)],
    [seconds * 0.7, 0.1, thud(to / 7, 0.016)],
  ]);

/** A run of cards flicked one after the other, rising in pitch. */
const riffle = (count, gap, from) => (random) =>
  mix([
    [0, 0.2, slide(random, count * gap + 0.12, from * 0.7, from)],
    ...times(count, (i) =>
      [i * gap + (i ? random() * gap * 0.25 : 0), 0.7 + 0.3 * random(), snap(random, from + i * 70)]),
  ]);

const gatheredTrick = (random) =>
  mix([[0, 0.7, slide(random, 0.3, 1000, 2600)], [0.17, 0.6, snap(random, 1700)], [0.22, 0.7, snap(random, 2100)]]);

const slam = (random) =>
  room(mix([[0, 1, thud(pitch('A2'), 0.07)], [0, 0.5, marimba('A3', 0.07)], [0, 1.4, snap(random, 1200)]]));

/** A dozen people, each with a pace and a pair of hands of their own. */
function applause(random) {
  const seconds = 2.3;
  const fervour = swell(0.45, seconds + 0.2);
  const claps = times(14, (person) => {
    const pace = 0.17 + 0.1 * random();
    const from = 800 + 1400 * random();
    return times(Math.floor(seconds / pace), (i) => {
      const start = person * 0.016 + i * pace + (i ? 0.03 * random() : 0);
      const clap = noise(random, { seconds: 0.06, from, q: 2.2, envelope: struck(0.001, 0.009) });
      return [start, fervour(start) * (0.6 + 0.4 * random()), clap];
    });
  });
  return room(mix(claps.flat()), 0.25);
}

function coinShower(random) {
  const coins = times(11, (i) =>
    [i * 0.045 + (i ? 0.02 * random() : 0), 0.5 - i * 0.03, coin(2100 + 1300 * random(), 0.05)]);
  return room(mix([...coins, [0, 0.6, bell('G5', 0.1)], [0.09, 0.7, bell('C6', 0.17)]]));
}

function fanfare() {
  const run = ['C5', 'E5', 'G5', 'C6'].map((note, i) => [i * 0.09, 0.7, bell(note, 0.14)]);
  const chord = ['C4', 'G4', 'E5'].map((note) => [0.36, 0.2, horn(pitch(note), 0.9)]);
  return room(mix([...run, ...chord, [0.36, 0.6, bell('E6', 0.2)], [0.45, 0.3, bell('G6', 0.18)]]));
}

/** Sounds together with `special_0`, which gives it its low end. */
function spadesBroken(random) {
  const chord = ['A3', 'E4', 'A4', 'C5'].map((note) => [0.12, 0.25, horn(pitch(note), 0.75)]);
  const glitter = ['E6', 'A6', 'C7', 'E7'].map((note, i) => [0.14 + i * 0.055, 0.22, bell(note, 0.09)]);
  return room(mix([[0, 1.2, slide(random, 0.22, 600, 3200)], ...chord, ...glitter]), 0.12, 0.15);
}

/** File name, loudness in decibels, and recipe. What is heard most often is the quietest. */
export const EFFECTS = [
  ['card_move_0.mp3', -24, thrownCard(0.13, 2900, 1500)],
  ['card_move_1.mp3', -24, thrownCard(0.16, 2400, 1300)],
  ['card_move_2.mp3', -24, thrownCard(0.11, 3300, 1750)],
  ['card_move_bot_0.mp3', -25, thrownCard(0.15, 1900, 1100)],
  ['card_distribute.mp3', -24, riffle(13, 0.042, 1900)],
  ['dragging.mp3', -25, riffle(9, 0.018, 1500)],
  ['card_draw_0.mp3', -24, gatheredTrick],
  ['special_0.wav', -22, slam],
  ['applause.mp3', -22, applause],
  ['click.mp3', -30, (r) => mix([[0, 1, thud(880, 0.009)], [0, 0.35, snap(r, 2600)]])],
  ['gift_accept.mp3', -21, coinShower],
  ['pass.mp3', -24, () => mix([[0, 0.8, marimba('G4', 0.04)], [0.055, 1, marimba('C5', 0.05)]])],
  ['notification_0.mp3', -22, () => room(mix([[0, 0.8, bell('E5', 0.11)], [0.12, 1, bell('A5', 0.15)]]))],
  ['bonus.mp3', -20, fanfare],
  ['gold.mp3', -28, () => mix([[0, 1, coin(2350, 0.02)], [0.028, 0.5, coin(2800, 0.025)]])],
  ['error.mp3', -22, () => mix([[0, 1, marimba('E4', 0.05)], [0.11, 1, marimba('A#3', 0.07)]])],
  ['queenspades.mp3', -21, spadesBroken],
];
