// Small figures. Each is centred on (x, y) and fits a square of side `size`.
import fs from 'node:fs';
import { GOLD_EDGE, GOLD_LEAF } from './palette.mjs';
import { at, group, path, polar, shadowed, stroke, times } from './svg.mjs';

/** The text of a file in an installed package. */
export const packageFile = (name) => fs.readFileSync(new URL(`../node_modules/${name}`, import.meta.url), 'utf8');

const fitted = (x, y, size, side, art) => at(x - size / 2, y - size / 2, art, { scale: size / side });

/** A one-colour Phosphor glyph; `weight` is 'fill' or 'bold'. */
export function glyph(name, x, y, size, { fill = '#fff', weight = 'fill', edge, edgeWidth = 1 } = {}) {
  const body = packageFile(`@phosphor-icons/core/assets/${weight}/${name}-${weight}.svg`).replace(/<\/?svg[^>]*>/g, '');
  const rim = edge && group(stroke(edge, (2 * edgeWidth * 256) / size), body);
  return fitted(x, y, size, 256, [rim, group({ fill }, body)]);
}

/** A glyph in raised gold. */
export const goldGlyph = (name, x, y, size, options = {}) =>
  shadowed(glyph(name, x, y, size, { fill: GOLD_LEAF, edge: GOLD_EDGE, edgeWidth: size * 0.025, ...options }), {
    dy: size * 0.04,
    blur: size * 0.025,
    opacity: 0.6,
  });

let emojiSet;

/** A full-colour Noto emoji. */
export function emoji(name, x, y, size) {
  emojiSet ??= JSON.parse(packageFile('@iconify-json/noto/icons.json')).icons;
  if (!emojiSet[name]) throw new Error(`there is no emoji "${name}"`);
  return fitted(x, y, size, 128, emojiSet[name].body);
}

/** The suits' outlines in a square of 100. */
export const SUIT_PATHS = {
  spade:
    'M50 1C58 18 94 38 94 61C94 74 85 82 74 82C65 82 58 78 54 71C55 84 59 93 67 99H33C41 93 45 84 46 71' +
    'C42 78 35 82 26 82C15 82 6 74 6 61C6 38 42 18 50 1Z',
  heart: 'M50 97C41 78 3 57 3 30C3 15 14 5 27 5C38 5 46 12 50 23C54 12 62 5 73 5C86 5 97 15 97 30C97 57 59 78 50 97Z',
  diamond: 'M50 0Q67 28 90 50Q67 72 50 100Q33 72 10 50Q33 28 50 0Z',
  club:
    'M50 2A22 22 0 0 1 66 39A22 22 0 1 1 54 68C55 83 59 93 67 99H33C41 93 45 83 46 68A22 22 0 1 1 34 39' +
    'A22 22 0 0 1 50 2Z',
};
export const suit = (name, x, y, size, style) => fitted(x, y, size, 100, path(SUIT_PATHS[name], style));

export function star(x, y, size, style, { points = 5, inner = 0.48 } = {}) {
  const corner = (i) => polar(x, y, (size / 2) * (i % 2 ? inner : 1), (i * 180) / points).map((v) => v.toFixed(2));
  return path(`M${times(2 * points, corner).join('L')}Z`, style);
}

/** A four-pointed glint of light. */
export const sparkle = (x, y, size, fill = '#fffbe6') =>
  fitted(x, y, size, 100, path('M50 0Q54 46 100 50Q54 54 50 100Q46 54 0 50Q46 46 50 0Z', fill));
