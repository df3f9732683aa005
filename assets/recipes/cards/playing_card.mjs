// Card stock and backs, and whole cards for the pictures that show some.
import { suit as suitIcon } from '../../draw/icons.mjs';
import { GOLD_LEAF, darken, lighten } from '../../draw/palette.mjs';
import { edged } from '../../draw/regalia.mjs';
import {
  at,
  circle,
  ellipse,
  group,
  linear,
  path,
  pattern,
  radial,
  rect,
  shadowed,
  stroke,
  times,
} from '../../draw/svg.mjs';
import { text } from '../../draw/text.mjs';
import { FACES, isRed } from './faces.mjs';

export const CARD = [176, 264];
const [W, H] = CARD;
const TRIM = '#e9c46a';

export const PAPERS = { ivory: ['#fffefa', '#f8f0de'], white: ['#ffffff', '#f1f1f3'] };

export const rankColour = (suit) => (isRed(suit) ? '#ae0300' : '#040303');

/** An empty card. The narrow shadow round it parts it from its neighbours in a fan. */
export const blank = (paper) =>
  shadowed(rect(2.5, 2, W - 5, H - 5, 12, '#fff'), { dy: 0.4, blur: 1.1, opacity: 0.65 }) +
  rect(2.5, 2, W - 5, H - 5, 12, edged(linear(paper, [0.2, 0, 0.8, 1]), 0.7, '#a39a8a'));

/** A lattice in a white margin, with a guilloche rosette round `emblem`. */
export function back(colour, emblem = suitIcon('spade', 0, -1, 38, GOLD_LEAF)) {
  const field = (by, style) => rect(10 + by, 9.5 + by, W - 20 - 2 * by, H - 20 - 2 * by, Math.max(2, 7 - by), style);
  const lattice = pattern(
    16,
    22,
    path('M8 0L16 11L8 22L0 11Z', stroke(TRIM, 0.55, { opacity: 0.55 })) +
      suitIcon('diamond', 8, 11, 5, { fill: TRIM, opacity: 0.6 }),
    { y: -0.5 },
  );
  const rosette = (radius, count) =>
    circle(0, 0, radius + 3, edged(darken(colour, 0.35), 1.4, TRIM)) +
    times(count, (i) =>
      at(0, 0, ellipse(0, 0, radius, radius * 0.4, stroke(TRIM, 0.5)), { rotate: (i * 180) / count }),
    ).join('');
  return group(
    {},
    blank(PAPERS.ivory),
    field(0, radial([lighten(colour, 0.1), darken(colour, 0.35)], [0.5, 0.45, 0.75])),
    field(8, lattice),
    field(4, stroke(TRIM, 1.5)),
    field(8, stroke(TRIM, 0.6)),
    at(W / 2, H / 2 - 0.5, [
      [-74, 74].map((y) => at(0, y, rosette(15, 6))),
      rosette(50, 18),
      circle(0, 0, 30, edged(darken(colour, 0.5), 2, GOLD_LEAF)),
      emblem,
    ]),
  );
}

/** An ace or a court card of the given face, centred on the origin. */
export function playingCard(rank, suit, faceIndex = 0) {
  const face = FACES[faceIndex];
  const [font, size, x] = [
    ['regular', 42, 33],
    ['slab', 32, 22],
    ['narrow', 42, 22],
  ][faceIndex === 2 ? 2 : Math.sign(faceIndex)];
  const corner =
    text(rank, x - W / 2, 30 - H / 2, { font, size, fill: rankColour(suit) }) +
    at(x - 13 - W / 2, 52 - H / 2, face.pip(suit), { scale: 0.26 });
  const [width, height] = face.courtSize;
  const ace = face.emblem ? at(-48.5, -63.5, face.emblem(suit)) : at(-42, -42, face.pip(suit), { scale: 0.84 });
  const pip = [1, 4].includes(faceIndex) && at(3 - width / 2, 5 - height / 2, face.pip(suit), { scale: 0.32 });
  const court = () => [
    at(-width / 2, -height / 2, [face.court(rank, suit), face.border]),
    pip,
    at(0, 0, pip, { rotate: 180 }),
  ];
  return group(
    {},
    at(-W / 2, -H / 2, blank(faceIndex ? PAPERS.white : PAPERS.ivory)),
    rank === 'A' ? ace : court(),
    corner,
    at(0, 0, corner, { rotate: 180 }),
  );
}

/** Cards spread `step` degrees apart about a point `reach` below the origin. */
export const fan = (cards, step, reach) =>
  at(
    0,
    reach,
    cards.map((card, i) =>
      at(0, 0, shadowed(at(0, -reach, card), { dy: 3, blur: 4, opacity: 0.4 }), {
        rotate: (i - (cards.length - 1) / 2) * step,
      }),
    ),
  );
