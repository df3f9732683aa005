// What avatar frames are assembled from. The origin is the centre of the avatar.
import { star } from '../../draw/icons.mjs';
import { BRASS, GOLD_EDGE, GOLD_LEAF, darken, lighten } from '../../draw/palette.mjs';
import { seededRandom } from '../../draw/random.mjs';
import { edged, mirrored } from '../../draw/regalia.mjs';
import { at, circle, ellipse, group, linear, path, polar, stroke, times } from '../../draw/svg.mjs';

/** A colour as it looks when lit from above. */
export const tint = (colour) => linear([lighten(colour, 0.25), colour, darken(colour, 0.3)]);

/** The bevelled ring itself. */
export function band(paint, inner = 68, outer = 82) {
  const middle = (inner + outer) / 2;
  const bevel = (top, bottom) =>
    stroke(
      linear([
        [0, top, 0.65],
        [0.5, top, 0.05],
        [1, bottom, 0.45],
      ]),
      1.8,
    );
  return (
    circle(0, 0, middle, stroke('#1f0f08', outer - inner + 1.8)) +
    circle(0, 0, middle, stroke(paint, outer - inner)) +
    circle(0, 0, outer - 1, bevel('#fff', '#000')) +
    circle(0, 0, inner + 1, bevel('#000', '#fff'))
  );
}

export const inlay = (paint, width, radius = 75) => circle(0, 0, radius, stroke(paint, width));

export const dashes = (radius, colour) => circle(0, 0, radius, stroke(colour, 1.2, { strokeDasharray: '4 3.5' }));

/** `count` ornaments spread over a circle, each with its top outwards unless they are to stay `upright`. */
export const around = (count, radius, ornament, { start = 0, upright = false, scale = 1 } = {}) =>
  times(count, (i) => {
    const angle = start + (i * 360) / count;
    return at(...polar(0, 0, radius, angle), ornament(i), { rotate: upright ? 0 : angle, scale });
  });

/** The streaks of wood or jade. */
export function grain(colour) {
  const random = seededRandom(colour);
  return times(8, (i) =>
    circle(
      0,
      0,
      69.8 + i * 1.5,
      stroke(colour, 0.4 + 0.5 * random(), {
        strokeDasharray: times(6, () => Math.round(12 + 60 * random())).join(' '),
        strokeDashoffset: 200 * random(),
        opacity: 0.45,
      }),
    ),
  );
}

export const rope = (colour) =>
  around(46, 75, () =>
    at(
      0,
      0,
      ellipse(0, 0, 4, 9, edged(linear([lighten(colour, 0.5), colour, darken(colour, 0.35)], [0, 0, 1, 0]), 0.7)),
      { rotate: 42 },
    ),
  );

export const spikes = (count, radius, length, width, fill, edge = GOLD_EDGE, start = 0) =>
  around(
    count,
    radius,
    () =>
      path(`M${-width} 2L0 ${-length}L${width} 2Z`, edged(fill, 0.8, edge)) +
      path(`M0 2V${-length}L${width} 2Z`, { fill: edge, opacity: 0.25 }),
    { start },
  );

/** A shield at the foot of the ring. */
export function crest(metal, field, charge) {
  const shield = 'M-17 -15Q-7 -14 0 -19Q7 -14 17 -15V0Q16 13 0 20Q-16 13 -17 0Z';
  return at(0, 70, [path(shield, edged(metal)), at(0, 0, path(shield, tint(field)), { scale: 0.8 }), charge]);
}

/** A banner across the foot of the ring. */
export function ribbon(colour, stars) {
  const tail = path('M40 58L70 52L64 65L76 73L44 80Z', edged(darken(colour, 0.3), 1.4, '#d9a23c'));
  const cloth = path('M-50 58Q0 76 50 58L53 77Q0 96 -53 77Z', edged(tint(colour), 1.8, BRASS));
  return group(
    {},
    mirrored(tail),
    cloth,
    times(stars, (i) => {
      const x = (i - (stars - 1) / 2) * 18;
      return star(x, 77 - x * x * 0.0036, 14 - Math.abs(x) * 0.08, GOLD_LEAF);
    }),
  );
}
