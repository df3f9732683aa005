// A card room at night: burgundy and walnut, brass trim, one lamp above. Ramps run from lit to shaded.
import { linear } from './svg.mjs';

export const CREAM = '#fef4db';
export const INK = '#1a0a0c';
export const GOLD = '#f2c14e';
export const GOLD_EDGE = '#4a2606';

export const RAMPS = {
  gold: ['#fff3b8', '#f7cf5c', '#d9992b'],
  burgundy: ['#4d1521', '#330d16', '#22080e'],
  wine: ['#8c2436', '#5c1322', '#380a14'],
  walnut: ['#3d2418', '#2a170f', '#1b0e09'],
  night: ['#12070a', '#1d0c10', '#261116'],
  red: ['#d4403a', '#ab1f27', '#7a101b'],
  green: ['#33a04a', '#1b7d35', '#0f5a26'],
  blue: ['#3583d6', '#1f5fb0', '#153f80'],
  amber: ['#dc7a1c', '#b4520e', '#833407'],
  purple: ['#9450cf', '#6c30a6', '#481c75'],
  slate: ['#6b6262', '#4d4446', '#352d30'],
  ivory: ['#fffdf5', '#f8edd2', '#e6d1a3'],
};

/** Polished metal for rims and trim: a bright top, a dark waist and a reflection below. */
export const BRASS = linear([
  [0, '#fff4c2'],
  [0.22, '#f3cb62'],
  [0.55, '#b97c22'],
  [0.82, '#e2ae48'],
  [1, '#8d5613'],
]);
export const SILVER = linear([
  [0, '#ffffff'],
  [0.25, '#d9dee5'],
  [0.55, '#8b939f'],
  [0.82, '#c6ccd5'],
  [1, '#666d78'],
]);

/** Gold for letters and glyphs, which need to stay light all over. */
export const GOLD_LEAF = linear([
  [0, '#fffbe0'],
  [0.45, '#fbd76c'],
  [1, '#e09a2a'],
]);

/** The colour `amount` of the way from one "#rrggbb" to another. */
export function mix(from, to, amount) {
  const channel = (colour, i) => parseInt(colour.slice(1 + 2 * i, 3 + 2 * i), 16);
  const blend = (i) => Math.round(channel(from, i) + (channel(to, i) - channel(from, i)) * amount);
  return `#${[0, 1, 2].map((i) => blend(i).toString(16).padStart(2, '0')).join('')}`;
}
export const lighten = (colour, amount) => mix(colour, '#ffffff', amount);
export const darken = (colour, amount) => mix(colour, '#000000', amount);
