// The five card faces. Each draws a pip in a square of 100, and a court figure and its border at `courtSize`.
import { SUIT_PATHS, suit as suitIcon } from '../../draw/icons.mjs';
import { BRASS, GOLD_LEAF, darken, lighten } from '../../draw/palette.mjs';
import { GEMS, crown, edged, gem, polygon } from '../../draw/regalia.mjs';
import { rays } from '../../draw/surfaces.mjs';
import { at, circle, clipped, group, linear, path, polar, radial, rect, stroke, times } from '../../draw/svg.mjs';
import { portrait } from '../people/portrait.mjs';
import { courtFigure } from './courts.mjs';

export const isRed = (suit) => suit === 'heart' || suit === 'diamond';
const inkOf = (suit) => (isRed(suit) ? '#b80f14' : '#141217');
const shape = (suit, style) => path(SUIT_PATHS[suit], style);
const shrunk = (scale, art) => at(50 - 50 * scale, 52 - 52 * scale, art, { scale });
const litInk = (suit) => linear(isRed(suit) ? ['#dc2a2a', '#a30810'] : ['#3c3a46', '#0b0a0e']);

const COURT = [107, 171.6];
const [W, H] = COURT;

/** Warm and engraved. Its rank and corner pip reach into the figure's space, so the figure is notched for them. */
const heritage = {
  courtSize: [133.4, 190],
  pip: (suit) => shape(suit, inkOf(suit)),
  /** The one large pip in the middle of the card, in a space of 97 x 127. */
  emblem(suit) {
    const petal = path('M0 -4C-5 -9 -4 -15 0 -20C4 -15 5 -9 0 -4Z', GOLD_LEAF);
    const rosette = times(8, (i) => at(0, 0, petal, { rotate: i * 45, scale: i % 2 ? 0.55 : 0.85 }));
    const flourish = [
      path('M-26 0Q-14 -5 -7 0M26 0Q14 -5 7 0', stroke('#c79a45', 1.1)),
      suitIcon('diamond', 0, 0, 8, '#c79a45'),
    ];
    return [
      at(48.5, 6, flourish),
      at(48.5, 121, flourish, { rotate: 180 }),
      at(
        4.5,
        19.5,
        [
          shape(suit, edged(litInk(suit), 1.6, '#b98a35')),
          shrunk(0.82, shape(suit, stroke('#eac873', 1.2))),
          at(50, suit === 'heart' ? 46 : 50, [rosette, circle(0, 0, 2.6, GOLD_LEAF)], { scale: 0.9 }),
        ],
        { scale: 0.88 },
      ),
    ];
  },
  court(rank, suit) {
    const outline =
      'M41 1H119Q125 1 125 7V130Q125 136 119 136Q99 137 99 158V183Q99 189 93 189H15Q9 189 9 183V60' +
      'Q9 54 15 54Q35 53 35 32V7Q35 1 41 1Z';
    const inks = {
      gold: '#e8b648',
      red: '#b8202a',
      blue: isRed(suit) ? '#1f6a66' : '#274a86',
      black: '#221a20',
      line: '#33283f',
    };
    return [
      path(outline, radial(['#fffdf6', '#f9ecce'], [0.5, 0.5, 0.8])),
      clipped(path(outline, '#000'), at(9, 1, courtFigure(rank, suit, [116, 188], inks))),
      path(outline, stroke('#b98a35', 1.6)),
    ];
  },
};

/** The bright pack of every card club. */
const club = {
  pip: (suit) => shape(suit, isRed(suit) ? '#cf1117' : '#121114'),
  court: (rank, suit) =>
    courtFigure(rank, suit, COURT, {
      gold: '#ffcf33',
      red: '#e01b22',
      blue: '#1d58d1',
      black: '#121114',
      line: '#173a96',
    }),
  border: rect(0.6, 0.6, W - 1.2, H - 1.2, 1.5, stroke('#173a96', 1.1)),
};

const ROUND_SUITS = {
  spade: 'M44 6Q50 0 56 6L86 38A25 25 0 0 1 57 78L64 93Q66 99 60 99H40Q34 99 36 93L43 78A25 25 0 0 1 14 38Z',
  heart: 'M56 92Q50 99 44 92L8 51A27 27 0 0 1 50 17A27 27 0 0 1 92 51Z',
  diamond: 'M44 4Q50 -2 56 4L91 44Q96 50 91 56L56 96Q50 102 44 96L9 56Q4 50 9 44Z',
  club: 'M50 1A23 23 0 0 1 70 35A23 23 0 1 1 57 75L64 93Q66 99 60 99H40Q34 99 36 93L43 75A23 23 0 1 1 30 35A23 23 0 0 1 50 1Z',
};
const ROYAL_HOUSES = {
  spade: {
    colour: '#3b64c4',
    skin: 'fair',
    hair: 'black',
    kingsHair: 'white',
    queensTop: 'straight02',
    jewel: GEMS.sapphire,
  },
  heart: { colour: '#e0485a', skin: 'pale', hair: 'blond', kingsHair: 'auburn', queensTop: 'curvy', jewel: GEMS.ruby },
  club: {
    colour: '#1f9a7d',
    skin: 'brown',
    hair: 'black',
    kingsHair: 'black',
    queensTop: 'curly',
    jewel: GEMS.emerald,
  },
  diamond: {
    colour: '#f08a2c',
    skin: 'tan',
    hair: 'brown',
    kingsHair: 'grey',
    queensTop: 'bigHair',
    jewel: GEMS.amethyst,
  },
};

/** Rounded two-tone pips and a smiling royal family. */
const storybook = {
  pip: (suit) =>
    path(ROUND_SUITS[suit], isRed(suit) ? '#e5353f' : '#33394f') +
    clipped(rect(50, 0, 50, 100, 0, '#000'), path(ROUND_SUITS[suit], isRed(suit) ? '#b81424' : '#151826')),
  court(rank, suit) {
    const { colour, skin, hair, kingsHair, queensTop, jewel } = ROYAL_HOUSES[suit];
    const looks = {
      K: { top: 'shortFlat', hair: kingsHair, beard: 'beardMajestic', clothing: 'collarAndSweater' },
      Q: { top: queensTop, hair, clothing: 'shirtScoopNeck', eyes: 'happy' },
      J: { top: 'shaggy', hair, clothing: 'shirtVNeck', eyes: 'wink' },
    }[rank];
    const cap =
      path('M14 -14Q30 -52 58 -50Q52 -22 20 -10Z', edged('#fff8ea', 1.2)) +
      path('M-46 2C-62 -30 20 -44 48 -14L44 2Q0 -8 -46 2Z', edged(darken(colour, 0.4), 1.4)) +
      at(22, -12, gem(6, jewel));
    const headwear = { K: crown({ jewel, velvet: '#b3162d' }), Q: crown({ jewel, points: 3 }), J: cap }[rank];
    return clipped(
      rect(3, 1, W - 6, H - 2, 12, '#000'),
      rect(0, 0, W, H, 0, linear([lighten(colour, 0.45), colour])),
      rays(W / 2, 78, 130, '#fff', { count: 12, opacity: 0.45 }),
      at(W / 2 - 77, 14, portrait({ skin, wears: darken(colour, 0.4), ...looks }), { scale: 0.55 }),
      at(W / 2, rank === 'J' ? 50 : 47, headwear, { scale: rank === 'Q' ? 0.52 : 0.66 }),
      rect(0, 160, W, 12, 0, darken(colour, 0.4)),
      circle(W / 2, 152, 14, edged('#fff', 2, '#f2c14e')),
      at(W / 2 - 9, 143, storybook.pip(suit), { scale: 0.18 }),
    );
  },
  border: rect(3, 1, W - 6, H - 2, 12, stroke('#2a2e42', 1.6)),
};

/** Close-up portraits in gold leaf on black and oxblood. */
const midnight = {
  pip: (suit) =>
    shrunk(0.94, shape(suit, edged(inkOf(suit), 6, '#c9982f'))) + shrunk(0.5, shape(suit, stroke('#f0cd74', 5))),
  court(rank, suit) {
    const ground = isRed(suit) ? '#4d0a14' : '#11131f';
    const inks = {
      gold: '#b8862b',
      red: isRed(suit) ? '#a3162a' : '#2c3559',
      blue: '#6d4c17',
      black: '#050407',
      line: '#ffe6a1',
    };
    return clipped(
      rect(3, 1, W - 6, H - 2, 4, '#000'),
      rect(0, 0, W, H, 0, radial([lighten(ground, 0.1), ground], [0.5, 0.25, 0.7])),
      at(0, 7, courtFigure(rank, suit, [W, H - 7], inks, [0.19, 0, 0.66, 0.66])),
      rect(
        0,
        112,
        W,
        60,
        0,
        linear([
          [0, ground, 0],
          [0.5, ground, 1],
        ]),
      ),
      suitIcon(suit, W / 2, 151, 22, GOLD_LEAF),
      path('M16 151H37M70 151H91', stroke('#d9b25a', 0.9)),
    );
  },
  border: rect(3, 1, W - 6, H - 2, 4, stroke(BRASS, 2)) + rect(6.5, 4.5, W - 13, H - 9, 2, stroke('#d9b25a', 0.6)),
};

/** Pips cut like stones, and a court in violet and turquoise. */
const jewelled = {
  pip(suit) {
    const stone = isRed(suit) ? '#d3122f' : '#241f4d';
    const facet = (i) => {
      const light = Math.cos((i / 8 + 0.16) * 2 * Math.PI) * (i % 2 ? 1 : 0.6);
      const corners = [[50, 50], polar(50, 50, 90, i * 45), polar(50, 50, 90, i * 45 + 45)];
      return polygon(corners, light > 0 ? lighten(stone, light * 0.36) : darken(stone, -light * 0.5));
    };
    return (
      clipped(shape(suit, '#000'), times(8, facet)) +
      shrunk(0.48, shape(suit, edged(linear([stone, lighten(stone, 0.3)]), 3, lighten(stone, 0.6))))
    );
  },
  court(rank, suit) {
    const inks = isRed(suit)
      ? { gold: '#f5c37f', red: '#d42a72', blue: '#6f35b5', black: '#3d0f33', line: '#5c1747' }
      : { gold: '#cfd9e6', red: '#13a39b', blue: '#5a3cc2', black: '#1a1740', line: '#27225e' };
    const wash = isRed(suit) ? '#ffe3ea' : '#dcefff';
    return (
      rect(1, 1, W - 2, H - 2, 6, linear([wash, '#fff', wash], [0, 0, 1, 1])) +
      clipped(rect(1, 1, W - 2, H - 2, 6, '#000'), courtFigure(rank, suit, COURT, inks))
    );
  },
  border: group(
    {},
    rect(1.5, 1.5, W - 3, H - 3, 6, stroke('#7a5210', 2.8)),
    rect(1.5, 1.5, W - 3, H - 3, 6, stroke(BRASS, 1.8)),
    [
      [W - 6, 6],
      [6, H - 6],
    ].map(([x, y]) => at(x, y, gem(4.2, GEMS.amethyst))),
  ),
};

export const FACES = [heritage, club, storybook, midnight, jewelled].map((face) => ({ courtSize: COURT, ...face }));
