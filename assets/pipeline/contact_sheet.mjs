import sharp from 'sharp';
import { svgDocument } from '../draw/svg.mjs';
import { text } from '../draw/text.mjs';
import { blaming, writeAtomically } from './files.mjs';
import { pixelSize, render } from './raster.mjs';

const PAGE_WIDTH = 1800;
const MARGIN = 12;
const CAPTION_HEIGHT = 18;
const MIN_CELL_WIDTH = 110;

/** Lays the matching pictures and atlas regions out in rows, each over its name, for judging them side by side. */
export async function writeContactSheet(catalog, { contact, match = '', zoom = '1', backdrop = '#3a2226' }) {
  const drawings = [...catalog.pictures, ...catalog.atlases.flatMap((atlas) => atlas.regions)].filter((drawing) =>
    new RegExp(match).test(drawing.name),
  );
  let [left, top, rowHeight] = [MARGIN, MARGIN, 0];
  let captions = '';
  const layers = drawings.map(async (drawing) => {
    const density = Math.min(Number(zoom), (PAGE_WIDTH - 2 * MARGIN) / drawing.size[0]);
    const [width, height] = pixelSize(drawing, density);
    const cellWidth = Math.max(width, MIN_CELL_WIDTH);
    if (left + cellWidth + MARGIN > PAGE_WIDTH) [left, top, rowHeight] = [MARGIN, top + rowHeight + MARGIN, 0];
    const place = { left, top };
    const style = { font: 'regular', size: 12, anchor: 'start', maxWidth: cellWidth, fill: '#fff' };
    captions += text(drawing.name, left, top + height + CAPTION_HEIGHT / 2, style);
    left += cellWidth + MARGIN;
    rowHeight = Math.max(rowHeight, height + CAPTION_HEIGHT);
    return { ...place, input: await blaming(`${drawing.source}: ${drawing.name}`, () => render(drawing, density)) };
  });
  const size = [PAGE_WIDTH, top + rowHeight + MARGIN];
  const svg = svgDocument(size, `<rect width="100%" height="100%" fill="${backdrop}"/>${captions}`);
  const page = sharp(await render({ name: contact, size, svg }, 1));
  writeAtomically(
    contact,
    await page
      .composite(await Promise.all(layers))
      .png()
      .toBuffer(),
  );
}
