// Jewels, crowns, laurels and wings. Each is drawn round its own origin.
import { GOLD_EDGE, GOLD_LEAF, darken, lighten } from './palette.mjs';
import { at, circle, ellipse, group, linear, path, polar, radial, rect, times } from './svg.mjs';

export const GEMS = {
  ruby: '#e0203c',
  sapphire: '#2a6df0',
  emerald: '#12b06a',
  amethyst: '#a04be8',
  topaz: '#ff9d1e',
  diamond: '#a8e4ff',
};

/** The style of a shape with a dark rim. */
export const edged = (fill, strokeWidth = 1, edge = GOLD_EDGE) => ({
  fill,
  stroke: edge,
  strokeWidth,
  strokeLinejoin: 'round',
});

/** `art` and its mirror image in the vertical through the origin. */
export const mirrored = (art) => group({}, art, group({ transform: 'scale(-1 1)' }, art));

export const polygon = (points, style) => path(`M${points.map((p) => p.map((v) => v.toFixed(2))).join('L')}Z`, style);

/** A cut stone in a metal setting. */
export function gem(radius, colour, { sides = 8, metal = GOLD_LEAF } = {}) {
  const corner = (share, i) => polar(0, 0, radius * share, (i * 360) / sides);
  const outline = (share, style) =>
    polygon(
      times(sides, (i) => corner(share, i)),
      style,
    );
  const facet = (i) => {
    const light = Math.cos(((i + 0.5) / sides + 0.1) * 2 * Math.PI);
    const shade = light > 0 ? lighten(colour, light * 0.6) : darken(colour, -light * 0.5);
    return polygon([corner(1, i), corner(1, i + 1), [0, 0]], shade);
  };
  return (
    outline(1.3, edged(metal, radius * 0.1)) +
    outline(1.06, darken(colour, 0.6)) +
    times(sides, facet).join('') +
    outline(0.55, linear([darken(colour, 0.1), lighten(colour, 0.45)])) +
    circle(-radius * 0.3, -radius * 0.4, radius * 0.15, '#fff')
  );
}

/** A polished ball: a pearl, a rivet or a bell. */
export const bead = (radius, colour) =>
  circle(
    0,
    0,
    radius,
    edged(radial(['#fff', colour, darken(colour, 0.5)], [0.38, 0.3, 0.75]), radius * 0.12, darken(colour, 0.7)),
  );

/** A crown 100 wide that stands on its origin; with `velvet` it has a cap and an orb. */
export function crown({ metal = GOLD_LEAF, jewel = GEMS.ruby, points = 5, velvet } = {}) {
  const tips = times(points, (i) => {
    const side = (2 * i) / (points - 1) - 1;
    return [side * 46, -54 + 13 * Math.abs(side)];
  });
  const dips = tips
    .slice(1)
    .map(([x, y], i) => `Q${(x + tips[i][0]) * 0.44} -4 ${x} ${y}`)
    .join('');
  const cap =
    velvet &&
    path(
      'M-36 -14C-56 -62 -14 -66 0 -60C14 -66 56 -62 36 -14Z',
      edged(radial([lighten(velvet, 0.25), darken(velvet, 0.45)], [0.5, 0.2, 0.8]), 1.5),
    );
  return group(
    {},
    cap,
    path(`M-36 -8L${tips[0]}${dips}L36 -8Z`, edged(metal, 1.6)),
    path('M-37 -13Q0 -21 37 -13L38 -18Q0 -26 -38 -18Z', { fill: GOLD_EDGE, opacity: 0.22 }),
    path('M-39 -13Q0 -21 39 -13L37 0Q0 -7 -37 0Z', edged(metal, 1.6)),
    tips.map(([x, y]) => at(x, y, bead(4.4, velvet ? '#fff3df' : '#ffd866'))),
    velvet && rect(-1.6, -68, 3.2, 11, 1, edged(metal, 0.8)) + rect(-5, -65.5, 10, 3, 1, edged(metal, 0.8)),
    [-27, -14, 14, 27].map((x) => at(x, -10.5 + x * x * 0.0035, bead(2.9, Math.abs(x) > 20 ? jewel : '#fff3df'))),
    at(0, -17, gem(8, jewel, { metal, sides: 6 })),
  );
}

const LEAF = 'M0 0C-7 -6 -6 -16 0 -24C6 -16 7 -6 0 0Z';

/** Two branches that climb a circle round the origin, from `from` to `to` degrees off its top. */
export function laurel(radius, fill, { from = 168, to = 50, pairs = 9, scale = 1 } = {}) {
  const leaf = path(LEAF, edged(fill, 0.8)) + path('M0 -2V-18', { stroke: GOLD_EDGE, strokeWidth: 0.6, opacity: 0.5 });
  return mirrored(
    times(pairs, (i) => {
      const angle = to + ((from - to) * i) / (pairs - 1);
      return [-32, 24].map((splay) => at(...polar(0, 0, radius, angle), leaf, { rotate: angle - 90 + splay, scale }));
    }),
  );
}

/** A right wing about 60 long that rises from its origin. */
export function wing(fill, edge = GOLD_EDGE) {
  const feather = path('M0 0C-9 -18 -8 -42 3 -62C9 -42 9 -16 0 0Z', edged(fill, 1, edge));
  const row = (count, scale) =>
    times(count, (i) =>
      at(0, 0, feather, { rotate: 84 - (i * 80) / (count - 1), scale: scale * (0.5 + (0.5 * i) / (count - 1)) }),
    );
  return group({}, row(6, 1), row(5, 0.58), ellipse(1, -2, 5, 6, edged(fill, 1, edge)));
}
