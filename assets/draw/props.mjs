// The things that lie about a card room. Each is centred on (x, y).
import { SUIT_PATHS, suit } from './icons.mjs';
import { BRASS, GOLD_EDGE, GOLD_LEAF, RAMPS, darken, lighten } from './palette.mjs';
import {
  at,
  circle,
  clipped,
  ellipse,
  innerShadowed,
  linear,
  path,
  polar,
  radial,
  rect,
  shadowed,
  stroke,
  times,
} from './svg.mjs';
import { text } from './text.mjs';

/** A gold coin seen from the front; without its emblem it can carry a number. */
export function coin(x, y, radius, { emblem = true } = {}) {
  const face = emblem ? ['#f0a92a', '#fbd04e', '#ffe680'] : ['#f8c94a', '#ffe388', '#ffefb0'];
  return at(
    x,
    y,
    [
      circle(0, 2, 48, '#8a4d08'),
      circle(0, -1.5, 48, { fill: linear(['#fff6c0', '#f9cb45', '#d98c17']), stroke: '#9a5a0c', strokeWidth: 1.2 }),
      times(36, (i) => circle(...polar(0, -1.5, 43, i * 10), 1.1, { fill: '#a8650e', opacity: 0.55 })),
      innerShadowed(circle(0, -1.5, 38, linear(face)), { dy: 2, blur: 1.2, color: '#8a4d08', opacity: 0.8 }),
      circle(0, -1.5, 38.5, stroke(linear(['#b06c10', '#fff6c8']), 1.4)),
      emblem && suit('spade', 0, -0.5, 52, '#fff6c8') + suit('spade', 0, -3, 52, linear(['#8f4e07', '#c27a12'])),
      clipped(circle(0, -1.5, 47.5, '#000'), path('M-60 8L22-60H44L-60 27Z', { fill: '#fff', opacity: 0.2 })),
    ],
    { scale: radius / 50 },
  );
}

/** A pile of flat discs standing on (x, y); `disc(i)` draws one of radius 50 whose top face is at the origin. */
const pile = (x, y, radius, count, disc) =>
  at(
    x,
    y,
    times(count, (i) => at(Math.sin(i * 2.4 + x) * 3, -13 * (i + 1), disc(i))),
    { scale: radius / 50 },
  );
const DISC_EDGE = 'M-50 0V13A50 21 0 0 0 50 13V0Z';

export const coinPile = (x, y, radius, count) =>
  pile(x, y, radius, count, () => [
    path(DISC_EDGE, { fill: linear(['#b56d0f', '#ffdf70', '#e9a628', '#9a580a'], [0, 0, 1, 0]), stroke: '#7a4206' }),
    ellipse(0, 0, 50, 21, { fill: linear(['#fff3b0', '#f7c640']), stroke: '#a8650e', strokeWidth: 1.5 }),
    ellipse(0, 0, 37, 14.5, linear(['#dd9620', '#ffe27a'])),
    at(0, 0, suit('spade', 0, 0, 50, '#b06c10'), { scale: '1 0.42' }),
  ]);

export const chipPile = (x, y, radius, count, colour) =>
  pile(x, y, radius, count, (i) => [
    path(DISC_EDGE, { fill: darken(colour, 0.25), stroke: darken(colour, 0.6), strokeWidth: 1.5 }),
    clipped(
      path(DISC_EDGE, '#000'),
      times(3, (k) => rect(-44 + k * 33 + (i % 2) * 9, 0, 12, 40, 0, '#eee3cd')),
    ),
    ellipse(0, 0, 50, 21, colour),
    ellipse(0, 0, 43, 17.5, stroke('#fff8e6', 7, { strokeDasharray: '13 20', strokeLinecap: 'butt' })),
    ellipse(0, 0, 27, 10.5, lighten(colour, 0.35)),
  ]);

const CARD_SHADOW = { dy: 2, blur: 3, opacity: 0.45 };
const cardBlank = () =>
  rect(-50, -72, 100, 144, 9, { fill: linear(['#ffffff', '#fbf6ea', '#e9dfc9']), stroke: '#a8987a', strokeWidth: 0.8 });

/** A playing card `width` wide; `card` is [rank, suit], or null for its back. */
export function playingCard(x, y, width, card, rotate = 0) {
  return at(x, y, shadowed([cardBlank(), card ? cardFront(...card) : cardBack()], CARD_SHADOW), {
    scale: width / 100,
    rotate,
  });
}

function cardFront(rank, name) {
  const ink = ['heart', 'diamond'].includes(name) ? linear(['#e0303a', '#a80f1e']) : linear(['#33303a', '#0c0a10']);
  const corner = text(rank, -35, -54, { font: 'slab', size: 26, fill: ink }) + suit(name, -35, -31, 17, ink);
  return [corner, at(0, 0, corner, { rotate: 180 }), suit(name, 0, 0, 52, ink)];
}

function cardBack() {
  const field = rect(-43, -65, 86, 130, 5, linear(RAMPS.red));
  const lattice = times(18, (i) => `M${i * 14 - 170} -70l100 140M${i * 14 - 70} -70l-100 140`).join('');
  return [
    field,
    clipped(field, path(lattice, stroke('#f7cf5c', 1, { opacity: 0.5 }))),
    circle(0, 0, 24, { fill: '#5d0c16', stroke: GOLD_LEAF, strokeWidth: 2.5 }),
    suit('spade', 0, -1, 28, GOLD_LEAF),
  ];
}

/** Cards fanned `step` degrees apart about a point below them; (x, y) is the middle card's centre. */
export const fan = (x, y, width, cards, step, reach = 1.15) =>
  cards
    .map((card, i) => {
      const angle = (i - (cards.length - 1) / 2) * step;
      return playingCard(...polar(x, y + width * reach, width * reach, angle), width, card, angle);
    })
    .join('');

/** The game's mark: a spade of black lacquer set in gold. */
export function jewelSpade(x, y, size) {
  const shape = (style) => path(SUIT_PATHS.spade, style);
  const scroll = path('M50 60C44 46 28 50 31 61C33 67 41 65 40 59M50 52C47 44 42 42 38 44', stroke(GOLD_LEAF, 1.5));
  return shadowed(
    at(
      x - size / 2,
      y - size / 2,
      [
        at(0, 2.5, shape(stroke(GOLD_EDGE, 10))),
        shape(stroke(GOLD_EDGE, 10)),
        shape(stroke(BRASS, 7)),
        shape({ fill: radial(['#55505f', '#1b1820', '#050407'], [0.36, 0.3, 0.7]), stroke: GOLD_EDGE, strokeWidth: 1 }),
        clipped(
          shape('#000'),
          ellipse(
            22,
            22,
            42,
            34,
            linear([
              [0, '#fff', 0.45],
              [1, '#fff', 0.04],
            ]),
          ),
        ),
        scroll,
        at(100, 0, scroll, { scale: '-1 1' }),
        path('M50 25L56 36L50 47L44 36Z', {
          fill: linear(['#ff6a6a', '#b3101f']),
          stroke: GOLD_LEAF,
          strokeWidth: 1.4,
        }),
      ],
      { scale: size / 100 },
    ),
    { dy: size * 0.02, blur: size * 0.02 },
  );
}

/** A padlock of brass and steel. */
export function padlock(x, y, size) {
  const shackle = 'M-19 0V-20A19 19 0 0 1 19-20V0';
  return shadowed(
    at(
      x,
      y,
      [
        path(shackle, stroke('#23252b', 13)),
        path(shackle, stroke(linear(['#f4f6fa', '#8d95a3']), 9.5)),
        rect(-33, -10, 66, 53, 11, { fill: linear(RAMPS.gold), stroke: GOLD_EDGE, strokeWidth: 2 }),
        rect(
          -28,
          -5,
          56,
          43,
          7,
          stroke(
            linear([
              [0, '#fff', 0.9],
              [1, '#8a4d08', 0.6],
            ]),
            1.5,
          ),
        ),
        path('M-3.5 17A8 8 0 1 1 3.5 17L6 30H-6Z', '#3d1f06'),
      ],
      { scale: size / 100 },
    ),
    { dy: size * 0.03, blur: size * 0.025, opacity: 0.7 },
  );
}

/** The sign of a rewarded video: a strip of film with a play mark. */
export const videoSign = (x, y, width) =>
  shadowed(
    at(
      x,
      y,
      [
        rect(-48, -37, 96, 74, 13, { fill: linear(RAMPS.ivory), stroke: GOLD_EDGE, strokeWidth: 3 }),
        rect(-29, -30, 58, 60, 6, linear(RAMPS.red)),
        times(8, (i) => rect(i < 4 ? -42.5 : 34.5, -27 + (i % 4) * 15, 8, 9, 2, '#4a2a1a')),
        path('M-9-15L16 0L-9 15Z', { ...stroke('#fff', 5), fill: '#fff' }),
      ],
      { scale: width / 100 },
    ),
    { dy: width * 0.03, blur: width * 0.02 },
  );

/** A length of gold rule that ends in a lozenge, running from (x, y) for `length` (negative: leftwards). */
export const flourish = (x, y, length) =>
  at(x, y, [path(`M12 -1.3L${Math.abs(length)} 0L12 1.3Z`, GOLD_LEAF), path('M0 0L5-4L10 0L5 4Z', GOLD_LEAF)], {
    scale: `${Math.sign(length)} 1`,
  });
