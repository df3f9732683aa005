// The posters of Morvath, the sister game: a card game of dragons and sorcery.
import { emoji, sparkle } from '../draw/icons.mjs';
import { BRASS, RAMPS, darken, lighten } from '../draw/palette.mjs';
import { seededRandom } from '../draw/random.mjs';
import { edged, gem } from '../draw/regalia.mjs';
import { box, enamel, halo, rays, trim } from '../draw/surfaces.mjs';
import { at, circle, clipped, linear, radial, rect, shadowed, stroke, times } from '../draw/svg.mjs';
import { goldText, text } from '../draw/text.mjs';
import { fan } from './cards/playing_card.mjs';
import { TILE, forest, peaks } from './rooms/scenery.mjs';

const creatureCard = (creature, name, power, colour) => [
  rect(-88, -128, 176, 256, 14, edged(BRASS, 1.5)),
  rect(-81, -121, 162, 242, 9, radial([lighten(colour, 0.35), colour, darken(colour, 0.7)], [0.5, 0.4, 0.7])),
  rays(0, -18, 80, '#fff', { opacity: 0.5 }),
  rect(-75, -115, 150, 230, 6, stroke('#f3d27a', 1)),
  shadowed(emoji(creature, 0, -10, 128), { dy: 4, blur: 4 }),
  rect(-70, 72, 140, 34, 6, edged('#1a0f26', 1.5, BRASS)),
  text(name, 0, 89, { font: 'slab', size: 19, fill: '#fbe3a0' }),
  circle(-58, -98, 19, edged('#1a0f26', 3, BRASS)),
  text(power, -58, -98, { font: 'slab', size: 25 }),
  at(60, -100, gem(9, colour)),
];

const hand = () => {
  const [owl, orb, dragon] = [
    ['owl', 'OWL', '4', '#1f8f8a'],
    ['crystal-ball', 'ORB', '7', '#6a35c0'],
    ['dragon', 'WYRM', '9', '#c8381f'],
  ].map((card) => creatureCard(...card));
  return [
    halo(0, 0, 300, '#ff9a4a', 0.7),
    rays(0, 0, 330, '#ffd9a0', { opacity: 0.4 }),
    fan([owl, orb], 34, 470),
    shadowed(at(0, -14, dragon, { scale: 1.12 }), { dy: 6, blur: 10, opacity: 0.7 }),
  ];
};

const title = () =>
  goldText('MORVATH', 0, 0, { size: 88, maxWidth: 440 }) +
  text('THE CARD GAME OF DRAGONS', 0, 66, { size: 21, spacing: 0.12, fill: '#e9dcff' });

const button = () =>
  enamel(box(-140, -38, 280, 76, 22), RAMPS.green, { rim: 4 }) + shadowed(text('PLAY NOW', 0, 0, { size: 34 }));

function poster([width, height], ...content) {
  const random = seededRandom('morvath');
  const range = [peaks(0, '#3d1f66', '#a888d0'), forest(44, '#170b30')];
  const scale = 540 / TILE[0];
  const frame = box(0, 0, width, height, 18);
  return [
    clipped(
      frame.inset(1, '#000'),
      rect(0, 0, width, height, 0, linear(['#0d0726', '#35156b', '#a8407a'])),
      times(70, () => sparkle(width * random(), height * 0.7 * random(), 3 + 10 * random() ** 3)),
      range.map((layer) => [0, 570].map((x) => at(x, height - 96 * scale, layer, { scale }))),
      content,
    ),
    trim(frame, 5),
  ];
}

// Both reach into the screen's top right corner, where the exit button lies.
export default function promotion(res) {
  const [upright, wide] = [
    [540, 960],
    [960, 540],
  ];
  const options = { once: '', density: 1.5 };
  res.picture(
    'morvath_v.png',
    upright,
    poster(upright, at(270, 490, hand()), at(270, 160, title()), at(270, 830, button())),
    options,
  );
  res.picture(
    'morvath_h.png',
    wide,
    poster(wide, at(695, 275, hand(), { scale: 0.92 }), at(240, 160, title(), { scale: 0.88 }), at(240, 380, button())),
    options,
  );
}
