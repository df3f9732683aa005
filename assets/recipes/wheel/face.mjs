// The prize wheel, at full size and as the main menu's icon.
import { BRASS, GOLD_EDGE, GOLD_LEAF, darken } from '../../draw/palette.mjs';
import { jewelSpade } from '../../draw/props.mjs';
import { halo } from '../../draw/surfaces.mjs';
import { at, circle, innerShadowed, linear, path, polar, radial, stroke, times } from '../../draw/svg.mjs';

export const SEGMENTS = 16;
export const HUB_RADIUS = 72;
export const FIELD_RADIUS = 206;

/** The outline of the segment that is centred on top, between two radii about the origin. */
export function sector(inner, outer, count = SEGMENTS) {
  const corner = (radius, side) => polar(0, 0, radius, (side * 180) / count);
  return (
    `M${corner(inner, -1)}L${corner(outer, -1)}A${outer} ${outer} 0 0 1 ${corner(outer, 1)}` +
    `L${corner(inner, 1)}A${inner} ${inner} 0 0 0 ${corner(inner, -1)}Z`
  );
}

const around = (count, make) => times(count, (i) => at(0, 0, make(i), { rotate: (i * 360) / count }));

/** Radius 243 about the origin. It turns, so its light is the same all round. */
export function wheelFace() {
  const colours = ['#961628', '#1c1622', '#134a96', '#1c1622', '#0f5f33', '#1c1622', '#5c2394', '#1c1622'];
  const metal = linear(
    times(9, (i) => (i % 2 ? '#b97c22' : '#ffe9a0')),
    [0, 0, 1, 1],
  );
  const ring = (radius, width) =>
    circle(0, 0, radius, stroke(GOLD_EDGE, width + 2)) + circle(0, 0, radius, stroke(metal, width));
  const bulb = (i) => [
    halo(0, -223, 15, '#ffcf5a', i % 2 ? 0.5 : 0.95),
    circle(0, -223, 5.5, { fill: radial(['#ffffff', '#fff0b0', '#f0a92a']), stroke: '#8d5613', strokeWidth: 0.8 }),
  ];
  const segment = (i) => path(sector(1, FIELD_RADIUS), linear([colours[i % 8], darken(colours[i % 8], 0.65)]));
  return [
    circle(
      0,
      0,
      240,
      radial([
        [0.85, '#3a0812'],
        [0.93, '#9a1a2a'],
        [1, '#3a0812'],
      ]),
    ),
    innerShadowed(around(SEGMENTS, segment), { dy: 0, blur: 8, opacity: 0.9 }),
    around(SEGMENTS, () => path(`M0 0L${polar(0, 0, FIELD_RADIUS, 180 / SEGMENTS)}`, stroke('#d9a441', 1.8))),
    ring(FIELD_RADIUS + 2, 5),
    ring(238, 7),
    around(2 * SEGMENTS, bulb),
    circle(
      0,
      0,
      HUB_RADIUS + 14,
      radial([
        [0.8, '#000', 0.7],
        [1, '#000', 0],
      ]),
    ),
    circle(0, 0, HUB_RADIUS - 4, radial(['#d0353a', '#8a1424', '#4a0a14'])),
    ring(HUB_RADIUS - 4, 7),
    around(24, () => circle(0, -58, 1.6, '#f7cf5c')),
    jewelSpade(0, -4, 74),
  ];
}

export function miniatureWheel(x, y, radius) {
  const colours = ['#e0343c', '#fff3d0', '#2b7fe0', '#fff3d0', '#2fa84f', '#fff3d0', '#9a4fdc', '#fff3d0'];
  return at(
    x,
    y,
    [
      around(8, (i) => path(sector(1, 46, 8), colours[i])),
      circle(0, 0, 45, stroke(GOLD_EDGE, 12)),
      circle(0, 0, 45, stroke(BRASS, 9)),
      around(8, () => circle(0, -45, 2.6, '#fff')),
      circle(0, 0, 10, { fill: GOLD_LEAF, stroke: GOLD_EDGE, strokeWidth: 2 }),
      path('M-10-55H10L0-30Z', { fill: GOLD_LEAF, stroke: GOLD_EDGE, strokeWidth: 2.5, strokeLinejoin: 'round' }),
    ],
    { scale: radius / 50 },
  );
}
