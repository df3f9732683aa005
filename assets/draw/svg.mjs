// SVG as strings. Gradients, filters and clips are values: each returns a reference that can be used in any
// picture, and svgDocument() adds the definitions that a picture refers to.
import { createHash } from 'node:crypto';

const definitions = new Map();

/** An element. Attribute names are camelCase for SVG's hyphenated ones; children may be nested lists. */
export function el(tag, attributes = {}, ...children) {
  const keepsCase = /^(viewBox|stdDeviation|baseFrequency|numOctaves|preserveAspectRatio|.*(Units|Transform))$/;
  const list = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => {
      const name = keepsCase.test(key) ? key : key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
      return ` ${name}="${typeof value === 'number' ? +value.toFixed(3) : value}"`;
    });
  return `<${tag}${list.join('')}>${children.flat(Infinity).filter(Boolean).join('')}</${tag}>`;
}

/** Registers a definition and returns its "url(#...)". */
export function define(tag, attributes, ...children) {
  const id = `def${createHash('sha1')
    .update(el(tag, attributes, children))
    .digest('hex')
    .slice(0, 10)}`;
  definitions.set(id, el(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

export function svgDocument([width, height], body) {
  const used = new Set();
  const visit = (markup) => {
    for (const [, id] of markup.matchAll(/url\(#(def[0-9a-f]{10})\)/g)) {
      if (!used.has(id) && used.add(id)) visit(definitions.get(id));
    }
  };
  visit(body);
  const defs = [...used].map((id) => definitions.get(id)).join('');
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ' +
    `viewBox="0 0 ${width} ${height}" preserveAspectRatio="none"><defs>${defs}</defs>${body}</svg>`
  );
}

// Shapes. `style` is a fill, or an object of attributes.
const styled = (style) => (typeof style === 'string' ? { fill: style } : style);
export const rect = (x, y, width, height, rx, style) => el('rect', { x, y, width, height, rx, ...styled(style) });
export const circle = (cx, cy, r, style) => el('circle', { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => el('ellipse', { cx, cy, rx, ry, ...styled(style) });
export const path = (d, style) => el('path', { d, ...styled(style) });
export const group = (attributes, ...children) => el('g', attributes, children);

/** The style of an unfilled line. */
export const stroke = (paint, strokeWidth, more = {}) => ({
  fill: 'none',
  stroke: paint,
  strokeWidth,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
  ...more,
});

/** Moves `art`'s origin to (x, y), then turns it clockwise and scales it. */
export const at = (x, y, art, { rotate = 0, scale = 1, ...more } = {}) =>
  group({ transform: `translate(${x} ${y}) rotate(${rotate}) scale(${scale})`, ...more }, art);

export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

/** The point at `degrees` clockwise from straight up. */
export const polar = (cx, cy, radius, degrees) => [
  cx + radius * Math.sin((degrees * Math.PI) / 180),
  cy - radius * Math.cos((degrees * Math.PI) / 180),
];

// Paints. A stop is a colour (spread evenly) or [offset, colour, opacity?].
const stopsOf = (stops) =>
  stops.map((stop, i) => {
    const [offset, stopColor, stopOpacity] = typeof stop === 'string' ? [i / (stops.length - 1), stop] : stop;
    return el('stop', { offset, stopColor, stopOpacity });
  });

/** Top to bottom, unless `direction` = [x1, y1, x2, y2] in fractions of the shape says otherwise. */
export const linear = (stops, [x1, y1, x2, y2] = [0, 0, 0, 1]) =>
  define('linearGradient', { x1, y1, x2, y2 }, stopsOf(stops));
export const radial = (stops, [cx, cy, r] = [0.5, 0.5, 0.5]) => define('radialGradient', { cx, cy, r }, stopsOf(stops));

// Effects. Each wraps `art` in a group.
const filtered = (art, ...primitives) =>
  group(
    {
      filter: define(
        'filter',
        { x: '-50%', y: '-50%', width: '200%', height: '200%', colorInterpolationFilters: 'sRGB' },
        primitives,
      ),
    },
    art,
  );

export const blurred = (art, blur) => filtered(art, el('feGaussianBlur', { stdDeviation: blur }));

export const shadowed = (art, { dy = 2, blur = 2, color = '#000', opacity = 0.5 } = {}) =>
  filtered(art, el('feDropShadow', { dx: 0, dy, stdDeviation: blur, floodColor: color, floodOpacity: opacity }));

export const glowing = (art, color, blur, opacity = 1) => shadowed(art, { dy: 0, blur, color, opacity });

/** Shades the inside of `art`'s top edge (its bottom edge for a negative `dy`); a light colour makes a bevel. */
export const innerShadowed = (art, { dy = 2, blur = 2, color = '#000', opacity = 0.6 } = {}) =>
  filtered(
    art,
    el('feOffset', { in: 'SourceAlpha', dy }),
    el('feGaussianBlur', { stdDeviation: blur, result: 'moved' }),
    el('feFlood', { floodColor: color, floodOpacity: opacity }),
    el('feComposite', { in2: 'moved', operator: 'out' }),
    el('feComposite', { in2: 'SourceGraphic', operator: 'atop' }),
  );

export const desaturated = (art, saturation = 0) =>
  filtered(art, el('feColorMatrix', { type: 'saturate', values: saturation }));

export const clipped = (shape, ...art) => group({ clipPath: define('clipPath', {}, shape) }, art);

/** A repeating tile of the given size, as a paint. */
export const pattern = (width, height, art, more = {}) =>
  define('pattern', { width, height, patternUnits: 'userSpaceOnUse', ...more }, art);
