// Everything that turns drawings into pixels. The render cache is keyed by this file's text.
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import sharp from 'sharp';

const EXTRUSION = 2;
const GAP = 8;
const MAX_SHEET_SIDE = 4096;

export const pixelSize = ({ size }, density) => size.map((points) => Math.max(1, Math.round(points * density)));

function addGrain(pixels, strength) {
  let state = 0x9e3779b9;
  for (let at = 0; at < pixels.length; at += 4) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    const offset = Math.round((state / 2 ** 31 - 1) * strength);
    for (let c = at; c < at + 3; c++) pixels[c] = Math.min(255, Math.max(0, pixels[c] + offset));
  }
}

const fromPixels = (pixels, width, height) => sharp(pixels, { raw: { width, height, channels: 4 } });

/** The drawing as a PNG or JPEG, at `density` pixels to the point. */
export async function render(drawing, density) {
  const [width, height] = pixelSize(drawing, density);
  const svg = drawing.svg.replace('<svg ', `<svg width="${width}" height="${height}" `);
  let image = sharp(Buffer.from(svg));
  if (drawing.grain) {
    const pixels = await image.ensureAlpha().raw().toBuffer();
    addGrain(pixels, drawing.grain);
    image = fromPixels(pixels, width, height);
  }
  const isJpeg = drawing.name.endsWith('.jpg');
  return (isJpeg ? image.jpeg({ quality: 90, chromaSubsampling: '4:4:4' }) : image.png()).toBuffer();
}

/** Places the drawings on the smallest sheet found: {width, height, frames: [{name, x, y, width, height}]}. */
export function pack(drawings, density) {
  const frames = drawings.map((drawing) => {
    const [width, height] = pixelSize(drawing, density);
    return { name: drawing.name, width, height };
  });
  const widest = Math.max(...frames.map((frame) => frame.width)) + GAP;
  const area = frames.reduce((sum, frame) => sum + (frame.width + GAP) * (frame.height + GAP), 0);
  let best = null;
  for (let stretch = 0.7; stretch < 1.6; stretch += 0.04) {
    const limit = Math.min(MAX_SHEET_SIDE, Math.max(widest, Math.ceil(Math.sqrt(area) * stretch)));
    const sheet = packWithin(frames, limit);
    if (sheet && (!best || sheet.width * sheet.height < best.width * best.height)) best = sheet;
  }
  if (!best) throw new Error(`the frames do not fit into ${MAX_SHEET_SIDE} pixels square`);
  return best;
}

function packWithin(frames, widthLimit) {
  const cells = frames.map((frame) => ({ width: frame.width + GAP, height: frame.height + GAP }));
  const packer = new MaxRectsPacker(widthLimit, MAX_SHEET_SIDE, 0, { smart: true, pot: false });
  packer.addArray([...cells]);
  if (packer.bins.length > 1 || cells.some((cell) => cell.oversized)) return null;
  return {
    width: Math.max(...cells.map((cell) => cell.x + cell.width)),
    height: Math.max(...cells.map((cell) => cell.y + cell.height)),
    frames: frames.map((frame, i) => ({ ...frame, x: cells[i].x + GAP / 2, y: cells[i].y + GAP / 2 })),
  };
}

/** The sheet's PNG, from the encoded picture of each of its frames. */
export async function compose({ width, height, frames }, images) {
  const pixels = Buffer.alloc(width * height * 4);
  const border = { top: EXTRUSION, bottom: EXTRUSION, left: EXTRUSION, right: EXTRUSION, extendWith: 'copy' };
  await Promise.all(
    frames.map(async (frame, i) => {
      const source = await sharp(images[i]).ensureAlpha().extend(border).raw().toBuffer();
      const stride = (frame.width + 2 * EXTRUSION) * 4;
      for (let row = 0; row < frame.height + 2 * EXTRUSION; row++) {
        const target = ((frame.y - EXTRUSION + row) * width + frame.x - EXTRUSION) * 4;
        source.copy(pixels, target, row * stride, (row + 1) * stride);
      }
    }),
  );
  return fromPixels(pixels, width, height).png().toBuffer();
}
