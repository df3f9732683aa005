// Backdrops and fittings for the rooms' tiles. All are drawn for a canvas of TILE.
import { emoji, sparkle, suit } from '../../draw/icons.mjs';
import { BRASS, GOLD_LEAF, darken, lighten } from '../../draw/palette.mjs';
import { seededRandom } from '../../draw/random.mjs';
import { edged, mirrored, polygon } from '../../draw/regalia.mjs';
import { halo } from '../../draw/surfaces.mjs';
import {
  at,
  circle,
  ellipse,
  group,
  linear,
  path,
  pattern,
  polar,
  radial,
  rect,
  shadowed,
  stroke,
  times,
} from '../../draw/svg.mjs';

export const TILE = [244, 159];
const [W, H] = TILE;
const HORIZON = 118;

export const sky = (...colours) =>
  rect(0, 0, W, HORIZON, 0, linear(colours)) + rect(0, HORIZON - 1, W, H, 0, colours.at(-1));
export const sun = (x, y, radius, colour) =>
  halo(x, y, radius * 4, colour, 0.7) + circle(x, y, radius, lighten(colour, 0.55));

export function stars(count, colour = '#fff', depth = 85) {
  const random = seededRandom(count);
  return times(count, () => sparkle(W * random(), depth * random(), 2 + 5 * random() ** 2, colour));
}

export function hills(y, swing, colour) {
  const random = seededRandom(colour);
  const slopes = times(
    4,
    (i) => `S${i * 70 + 25} ${y + swing * (i % 2 ? 1 : -1) * (0.5 + random())} ${i * 70 + 60} ${y}`,
  );
  return path(`M-10 ${H}V${y}${slopes.join('')}V${H}Z`, linear([colour, darken(colour, 0.35)]));
}

export function peaks(y, colour, snow) {
  const random = seededRandom(colour);
  return times(5, (i) =>
    at(i * 58 + 20 * random() - 8, y + 26 * random(), [
      polygon(
        [
          [0, 0],
          [85, 110],
          [-85, 110],
        ],
        colour,
      ),
      snow &&
        polygon(
          [
            [0, 0],
            [17, 22],
            [7, 18],
            [1, 27],
            [-7, 18],
            [-17, 22],
          ],
          snow,
        ),
      polygon(
        [
          [0, 0],
          [85, 110],
          [14, 110],
          [-4, 40],
        ],
        { fill: '#0a1030', opacity: 0.2 },
      ),
    ]),
  );
}

export function sea(y, colour) {
  const random = seededRandom(colour);
  return [
    rect(0, y, W, 130 - y, 0, linear([lighten(colour, 0.3), colour, darken(colour, 0.2)])),
    rect(0, 129, W, H, 0, darken(colour, 0.2)),
    times(26, () =>
      rect(W * random(), y + 2 + 36 * random(), 6 + 14 * random(), 0.9, 0.5, { fill: '#fff', opacity: 0.45 }),
    ),
  ];
}

export function skyline(top, colour, light) {
  const random = seededRandom(colour);
  return times(12, (i) => {
    const [x, y] = [i * 21 - 3, top + 42 * random()];
    const windows = times(
      36,
      (n) => random() < 0.45 && rect(x + 3 + (n % 3) * 5, y + 4 + Math.floor(n / 3) * 7, 2.4, 3.2, 0, light),
    );
    return group({}, rect(x, y, 19, H, 1, colour), windows);
  });
}

export const forest = (y, colour) =>
  times(13, (i) =>
    at(i * 21 - 4, y + ((i * 7) % 5) * 4, path('M0 0L8 16H4L12 32H7L17 52V90H-17V52L-7 32H-12L-4 16H-8Z', colour)),
  );

export const pyramid = (x, y, size) =>
  at(
    x,
    y,
    [
      polygon(
        [
          [0, -1],
          [1.1, 0],
          [-1.1, 0],
        ],
        '#f2b765',
      ),
      polygon(
        [
          [0, -1],
          [1.1, 0],
          [0.3, 0],
        ],
        '#b8702f',
      ),
    ],
    { scale: size },
  );

const WALLS = {
  tiles: (ink) => pattern(16, 16, rect(0.5, 0.5, 15, 15, 2, stroke(ink, 0.8)) + suit('diamond', 8, 8, 5, ink)),
  planks: (ink) => pattern(22, 70, path('M0.5 0V70M7 8V34M15 30V62', stroke(ink, 0.9))),
  bricks: (ink) => pattern(26, 18, path('M0 0.5H26M0 9.5H26M6 0V9M19 9V18', stroke(ink, 1))),
  stripes: (ink) => pattern(20, 10, rect(0, 0, 8, 10, 0, ink) + rect(13.5, 0, 1, 10, 0, ink)),
  damask: (ink) => pattern(24, 32, path('M12 0L24 16L12 32L0 16Z', stroke(ink, 0.6)) + suit('spade', 12, 16, 9, ink)),
  scallops: (ink) => pattern(24, 12, path('M0 12A12 12 0 0 1 24 12M5 12A7 7 0 0 1 19 12', stroke(ink, 0.9))),
};

export const wall = (kind, colour, ink = darken(colour, 0.25)) =>
  rect(0, 0, W, H, 0, colour) + rect(0, 0, W, H, 0, WALLS[kind](ink)) + halo(W / 2, 45, 125, '#ffe2a8', 0.42);

export const archedWindow = (x, view, frame = BRASS) =>
  at(x, 16, [
    path('M-19 72V19A19 19 0 0 1 19 19V72Z', edged(linear(view), 3, frame)),
    path('M0 0V72M-19 24H19M-19 48H19', stroke(frame === BRASS ? '#d9a441' : frame, 1.3)),
  ]);

export function bookshelves() {
  const random = seededRandom('books');
  const spines = ['#8c2a2a', '#2f5d47', '#27446e', '#a9782f', '#5b3560'];
  return times(3, (row) => [
    times(31, (i) => {
      const height = 20 + 9 * random();
      return (
        rect(i * 8, 34 + row * 36 - height, 7, height, 1, spines[Math.floor(random() * spines.length)]) +
        rect(i * 8 + 1, 38 + row * 36 - height, 5, 1.2, 0, '#d9b25a')
      );
    }),
    rect(0, 34 + row * 36, W, 4, 0, '#5d3a20'),
  ]);
}

export function curtains(colour) {
  const folds = linear(
    times(11, (i) => (i % 2 ? darken(colour, 0.45) : colour)),
    [0, 0, 1, 0],
  );
  const swag = (i) =>
    path(`M${i * 61 - 2} -2h65v8q-32 22 -65 0Z`, edged(linear([darken(colour, 0.4), colour]), 1.2, '#e2b455'));
  return shadowed([
    at(W / 2, 0, mirrored([path('M68 0H124V159H96Q97 105 108 84Q72 56 68 0Z', folds), rect(105, 81, 20, 4, 2, BRASS)])),
    times(4, swag),
  ]);
}

export const columns = (xs, colour) =>
  xs.map((x) =>
    at(x, 0, [
      rect(
        -8,
        0,
        16,
        H,
        0,
        linear([darken(colour, 0.3), lighten(colour, 0.4), colour, darken(colour, 0.45)], [0, 0, 1, 0]),
      ),
      path('M-4 12V159M0 12V159M4 12V159', stroke(darken(colour, 0.25), 0.6)),
      rect(-12, 0, 24, 7, 1, BRASS),
      rect(-10, 7, 20, 4, 2, BRASS),
    ]),
  );

export const spotlights = (...colours) =>
  colours.map((colour, i) =>
    at(
      ((i + 0.5) * W) / colours.length,
      -8,
      polygon(
        [
          [-3, 0],
          [3, 0],
          [36, 135],
          [-36, 135],
        ],
        linear([
          [0, colour, 0.75],
          [1, colour, 0],
        ]),
      ),
      { rotate: (i - (colours.length - 1) / 2) * 22 },
    ),
  );

/** A line slung across the top, hung with whatever `ornament(i)` draws. */
export const garland = (count, ornament) => [
  path(`M0 4Q${W / 2} 36 ${W} 4`, stroke('#2a1a14', 0.8)),
  times(count, (i) => {
    const t = (i + 0.5) / count;
    return at(W * t, 4 + 64 * t * (1 - t), ornament(i));
  }),
];
export const bulb = () => halo(0, 3, 10, '#ffd873', 0.9) + circle(0, 3, 2.3, '#fff6d0');
export const pennant = (i) =>
  polygon(
    [
      [-7, 0],
      [7, 0],
      [0, 15],
    ],
    ['#e8473f', '#ffd04a', '#3aa7e0', '#fff3df'][i % 4],
  );

export const firework = (x, y, radius, colour) => [
  halo(x, y, radius * 1.3, colour, 0.4),
  times(16, (i) =>
    path(
      `M${polar(x, y, radius * 0.35, i * 22.5)}L${polar(x, y, radius * (i % 2 ? 0.7 : 1), i * 22.5)}`,
      stroke(colour, 1.1),
    ),
  ),
];

/** A marble palace with gilded domes. */
export function palace() {
  const marble = edged(linear(['#fff8ea', '#e3bf9a']), 0.5, '#8a5a3a');
  const arch = (x, y, scale) =>
    at(x, y, path('M-4 0V-11A4 4 0 0 1 4 -11V0Z', linear(['#8a3b1c', '#ffc65a'])), { scale });
  const tower = (x, top, half) =>
    at(x, top, [
      rect(-half, 0, 2 * half, 120 - top, 0, marble),
      arch(0, half * 1.3 + 4, half / 14),
      at(0, 0, path('M-9 0C-16 -12 -3 -15 0 -23V-28V-23C3 -15 16 -12 9 0Z', edged(GOLD_LEAF, 0.6)), {
        scale: half / 11,
      }),
      rect(-half - 1.5, -1, 2 * half + 3, 3, 1, BRASS),
    ]);
  return shadowed(
    at(W / 2, 0, [
      mirrored([
        rect(0, 76, 84, 44, 0, marble),
        rect(0, 74, 84, 3, 0, BRASS),
        tower(86, 52, 7),
        tower(44, 62, 11),
        [24, 44, 62, 73].map((x) => arch(x, 102, 1)),
      ]),
      tower(0, 50, 18),
      arch(0, 112, 2),
    ]),
  );
}

/** An emoji standing at (x, y). */
export const prop = (name, x, y, size) =>
  shadowed(emoji(name, x, y - size / 2, size), { dy: 1.5, blur: 1.5, opacity: 0.45 });

/** The near end of a card table in the room's felt. */
export const table = (felt, rim) => [
  shadowed(
    ellipse(
      W / 2,
      146,
      165,
      45,
      linear([
        [0, lighten(rim, 0.35)],
        [0.1, rim],
        [0.4, darken(rim, 0.5)],
      ]),
    ),
    { dy: -1, blur: 3 },
  ),
  ellipse(
    W / 2,
    147,
    156,
    41,
    edged(radial([lighten(felt, 0.15), felt, darken(felt, 0.5)], [0.5, 0.15, 0.55]), 0.8, darken(felt, 0.6)),
  ),
];
