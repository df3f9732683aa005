// Lettering as outlines, so that a picture never depends on the fonts that the renderer happens to find.
import fs from 'node:fs';
import opentype from 'opentype.js';
import { GOLD_EDGE, GOLD_LEAF } from './palette.mjs';
import { at, path, shadowed, stroke } from './svg.mjs';

const FONT_FOLDER = process.env.SPADES_FONT_DIR || '/usr/share/fonts';
const FILE_NAMES = {
  regular: /(^|\/)Lato-Regular\.ttf$/,
  black: /(^|\/)Lato-Black\.ttf$/,
  narrow: /(^|\/)BebasNeue-?Bold\.[ot]tf$/,
  slab: /(^|\/)RobotoSlab-Bold\.[ot]tf$/,
};

/** The installed file of 'regular', 'black', 'narrow' or 'slab'. */
export function fontBytes(font) {
  const file = fs
    .readdirSync(FONT_FOLDER, { recursive: true })
    .sort()
    .find((name) => FILE_NAMES[font].test(name));
  if (!file) throw new Error(`no font in ${FONT_FOLDER} matches ${FILE_NAMES[font]}; run scripts/setup`);
  return fs.readFileSync(`${FONT_FOLDER}/${file}`);
}

const parsed = {};
export const loadFont = (font) => (parsed[font] ??= opentype.parse(new Uint8Array(fontBytes(font)).buffer));

/**
 * The outline of a line of text, as {d, width}. Its capitals are centred on `y`; `anchor` is 'start', 'middle' or
 * 'end'; `spacing` is in ems; a text wider than `maxWidth` is set smaller.
 */
export function outline(string, x, y, { font = 'black', size = 24, anchor = 'middle', spacing = 0, maxWidth } = {}) {
  const face = loadFont(font);
  const options = { letterSpacing: spacing, features: {} };
  const ems = face.getAdvanceWidth(string, 1, options) - spacing;
  const fitted = Math.min(size, (maxWidth ?? Infinity) / ems);
  const capHeight = (face.charToGlyph('H').getBoundingBox().y2 / face.unitsPerEm) * fitted;
  const left = x - ems * fitted * { start: 0, middle: 0.5, end: 1 }[anchor];
  return { d: face.getPath(string, left, y + capHeight / 2, fitted, options).toPathData(2), width: ems * fitted };
}

/** A line of text: the options of outline(), a `fill`, and an `edge` colour of `edgeWidth` round the letters. */
export function text(string, x, y, { fill = '#fff', edge, edgeWidth = 2, ...options } = {}) {
  const { d } = outline(string, x, y, options);
  return (edge ? path(d, stroke(edge, 2 * edgeWidth)) : '') + path(d, fill);
}

/** Raised gold letters, for titles. */
export function goldText(string, x, y, { size = 40, fill = GOLD_LEAF, edge = GOLD_EDGE, ...options } = {}) {
  const style = { font: 'slab', size, edge, edgeWidth: size * 0.045, ...options };
  const side = at(0, size * 0.05, text(string, x, y, { ...style, fill: edge }));
  return shadowed(side + text(string, x, y, { ...style, fill }), { dy: size * 0.04, blur: size * 0.04 });
}
