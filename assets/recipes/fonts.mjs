// The five fonts, cut down to the alphabets that the game's languages and its players' names use.
import opentype from 'opentype.js';
import subsetFont from 'subset-font';
import { times } from '../draw/svg.mjs';
import { fontBytes, loadFont } from '../draw/text.mjs';

const RANGES = [
  [0x20, 0x7e],
  [0xa0, 0x24f],
  [0x259, 0x259],
  [0x2bb, 0x2dd],
  [0x400, 0x45f],
  [0x1e00, 0x1eff], // letters
  [0x2010, 0x203a],
  [0x20ac, 0x20bd],
  [0x2122, 0x2122],
  [0x2212, 0x2212], // punctuation and signs
];
const CHARACTERS = RANGES.flatMap(([first, last]) => times(last - first + 1, (i) => String.fromCodePoint(first + i)));

// A card gives its rank 20 points of width at size 36.
const RANK_WIDTH = 0.55;

/** Appends the glyph's outline to `target`, squeezed so that its ink spans `width` from `left`. */
function squeeze(target, glyph, left, width) {
  const { x1, x2 } = glyph.getBoundingBox();
  for (const command of glyph.path.commands) {
    const moved = { ...command };
    for (const key of ['x', 'x1', 'x2']) {
      if (key in moved) moved[key] = Math.round(left + ((moved[key] - x1) * width) / (x2 - x1));
    }
    target.commands.push(moved);
  }
}

/** The slab face narrowed to fit a card's corner, with "=" drawing a ten as wide as any other rank. */
function cardFont() {
  const slab = loadFont('slab');
  const em = slab.unitsPerEm;
  const advanceWidth = Math.floor(RANK_WIDTH * em);
  const narrowed = (character) => {
    const source = slab.charToGlyph(character);
    const path = new opentype.Path();
    if (character === '=') {
      path.extend(tenOutline(advanceWidth));
    } else {
      const { x1, x2 } = source.getBoundingBox();
      const width = Math.min(x2 - x1, advanceWidth);
      squeeze(path, source, (advanceWidth - width) / 2, width);
    }
    const unicode = character.codePointAt(0);
    return new opentype.Glyph({ name: `uni${unicode.toString(16).padStart(4, '0')}`, unicode, advanceWidth, path });
  };
  const tenOutline = (width) => {
    const top = slab.charToGlyph('H').getBoundingBox().y2;
    const [left, right] = [Math.round(-0.06 * width), Math.round(0.16 * width)];
    const path = new opentype.Path();
    path.moveTo(left, 0);
    for (const [x, y] of [
      [right, 0],
      [right, top],
      [left, top],
    ])
      path.lineTo(x, y);
    path.close();
    squeeze(path, slab.charToGlyph('0'), 0.29 * width, 0.77 * width);
    return path;
  };
  const glyphs = [
    new opentype.Glyph({ name: '.notdef', advanceWidth, path: new opentype.Path() }),
    ...CHARACTERS.filter((character) => slab.charToGlyphIndex(character) > 0).map(narrowed),
  ];
  // A tight line, because the corner pip hangs right below the rank's label.
  const metrics = { unitsPerEm: em, ascender: Math.round(0.78 * em), descender: -Math.round(0.16 * em) };
  const font = new opentype.Font({ familyName: 'Spades Card', styleName: 'Bold', ...metrics, glyphs });
  return Buffer.from(font.toArrayBuffer());
}

export default function fonts(res) {
  const woff = (name, source, make = () => fontBytes(source)) =>
    res.cachedFile(`fonts/${name}.woff`, [fontBytes(source)], () =>
      subsetFont(make(), CHARACTERS.join(''), { targetFormat: 'woff', preserveNameIds: [13, 14] }),
    );
  woff('Lato-Regular', 'regular');
  woff('Lato-Black', 'black');
  woff('BebasNeue', 'narrow');
  woff('BRLNSDB', 'slab');
  woff('CARD', 'slab', cardFont);
}
