// The materials that panels and buttons are made of.
import { BRASS, GOLD_EDGE, RAMPS, lighten } from './palette.mjs';
import {
  blurred,
  circle,
  clipped,
  define,
  el,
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

export const CORNER = 14;

/** A rounded box whose method `inset(by, style)` draws it, shrunk on every side. */
export const box = (x, y, width, height, radius = CORNER) => ({
  x,
  y,
  width,
  height,
  inset: (by, style) => rect(x + by, y + by, width - 2 * by, height - 2 * by, Math.max(0, radius - by), style),
});

/** The box that fills a canvas but for a `margin` that holds its shadow. */
export const boxIn = ([width, height], margin = 3, radius = CORNER) =>
  box(margin, margin * 0.6, width - 2 * margin, height - 2 * margin, Math.min(radius, height / 2 - margin));

/** A metal rim of the given width along the box's edge. */
export const trim = (shape, width = 2.5, metal = BRASS) =>
  shape.inset(width / 2, stroke(GOLD_EDGE, width + 1.2)) + shape.inset(width / 2, stroke(metal, width));

const castShadow = (shape, depth) =>
  shadowed(shape.inset(0.5, GOLD_EDGE), { dy: depth * 0.4, blur: depth * 0.4, opacity: 0.6 });

/** A matt board in a rim, lit from above. */
export const panel = (shape, { ramp = RAMPS.burgundy, rim = 2.5, metal = BRASS, depth = 3 } = {}) =>
  [
    castShadow(shape, depth),
    innerShadowed(shape.inset(rim, linear(ramp)), { dy: 1, blur: 2.5, opacity: 0.7 }),
    shape.inset(
      rim,
      radial(
        [
          [0, '#ff9d6b', 0.11],
          [1, '#ff9d6b', 0],
        ],
        [0.5, 0, 0.8],
      ),
    ),
    trim(shape, rim, metal),
  ].join('');

/** A polished, domed key in a rim: the body of every button. */
export const enamel = (shape, ramp, { rim = 2.5, metal = BRASS, depth = 3, shine = 0.26 } = {}) =>
  [
    castShadow(shape, depth),
    innerShadowed(shape.inset(rim, linear(ramp)), { dy: -shape.height * 0.06, blur: 1.5, opacity: 0.32 }),
    clipped(
      shape.inset(rim + 1.5, '#000'),
      rect(
        shape.x,
        shape.y,
        shape.width,
        shape.height * 0.5,
        0,
        linear([
          [0, '#fff', shine],
          [1, '#fff', shine * 0.15],
        ]),
      ),
    ),
    shape.inset(
      rim + 1.2,
      stroke(
        linear([
          [0, lighten(ramp[0], 0.7), 0.8],
          [0.5, ramp[0], 0],
        ]),
        1.2,
      ),
    ),
    trim(shape, rim, metal),
  ].join('');

/** A hollow sunk into whatever lies behind it. */
export const well = (shape, ramp = RAMPS.night) =>
  innerShadowed(shape.inset(0.5, linear(ramp)), { dy: 2, blur: 2, opacity: 0.8 }) +
  shape.inset(
    0.6,
    stroke(
      linear([
        [0, '#000', 0.7],
        [1, '#e8b462', 0.55],
      ]),
      1.2,
    ),
  );

/** A soft pool of light. */
export const halo = (x, y, radius, color, opacity = 1) =>
  circle(x, y, radius, radial(times(9, (i) => [i / 8, color, opacity * (1 - (i / 8) ** 2) ** 3])));

/** Beams that fade outwards from a point. */
export function rays(x, y, radius, color, { count = 16, opacity = 0.6 } = {}) {
  const beam = (i) =>
    `M${x} ${y}L${[-0.25, 0.25].map((s) => polar(x, y, radius * 1.1, ((i + s) * 360) / count)).join('L')}Z`;
  return clipped(
    path(times(count, beam).join(''), '#000'),
    circle(
      x,
      y,
      radius,
      radial([
        [0, color, opacity],
        [1, color, 0],
      ]),
    ),
  );
}

/** A round key that fills a square canvas, with `face` on it. */
export const roundKey = (side, ramp, face) => [
  enamel(boxIn([side, side], side * 0.045, side), ramp, { rim: side * 0.055, shine: 0.2 }),
  face,
];

/** A key that stands `lip` points proud of the table; `shape` is its top face. */
export const raisedKey = (shape, ramp, lip, options = {}) =>
  [
    castShadow(box(shape.x, shape.y + lip, shape.width, shape.height), 3),
    box(shape.x, shape.y + lip, shape.width, shape.height).inset(0.3, {
      fill: linear([
        [0.8, '#a56d1c'],
        [1, '#5e3509'],
      ]),
      stroke: GOLD_EDGE,
      strokeWidth: 1,
    }),
    enamel(shape, ramp, { depth: 0, rim: 2, shine: 0.18, ...options }),
  ].join('');

/** Fractal noise of one colour over a canvas: `frequency` is "x y", so that unequal values make a grain. */
export function mottle([width, height], frequency, [red, green, blue], strength) {
  const matrix = [red, green, blue].map((level) => `0 0 0 0 ${level}`).join(' ');
  const filter = define(
    'filter',
    { x: 0, y: 0, width: 1, height: 1, colorInterpolationFilters: 'sRGB' },
    el('feTurbulence', { type: 'fractalNoise', baseFrequency: frequency, numOctaves: 3, seed: 7 }),
    el('feColorMatrix', { values: `${matrix} ${2 * strength} 0 0 0 ${-0.6 * strength}` }),
  );
  return rect(0, 0, width, height, 0, { filter });
}

/** A light that follows the box's edge and leaves its inside clear. */
export const neon = (shape, color, spread) =>
  [
    blurred(shape.inset(0, stroke(color, spread * 2.2)), spread * 0.75),
    shape.inset(0, stroke(lighten(color, 0.25), spread * 1.1)),
    shape.inset(0, stroke(lighten(color, 0.85), spread * 0.45)),
  ].join('');

/** The board of a pop-up, filling its canvas: a heavy rim and, unless `plain`, a fine inner line and corner studs. */
export function ornatePanel(size, { plain = false } = {}) {
  const shape = boxIn(size, 4, 22);
  const board = panel(shape, { rim: 5, depth: 4, ramp: ['#40101b', '#2c0b13', '#1e070c'] });
  if (plain) return board;
  const stud = (x, y) => circle(x, y, 2.6, { fill: BRASS, stroke: GOLD_EDGE, strokeWidth: 0.8 });
  const [left, top] = [shape.x + 19, shape.y + 19];
  const [right, bottom] = [left + shape.width - 38, top + shape.height - 38];
  return [
    board,
    shape.inset(10.5, stroke('#e2ae48', 1, { opacity: 0.35 })),
    stud(left, top),
    stud(right, top),
    stud(left, bottom),
    stud(right, bottom),
  ].join('');
}
