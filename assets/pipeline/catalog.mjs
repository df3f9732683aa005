import fs from 'node:fs';
import { svgDocument } from '../draw/svg.mjs';
import { blaming } from './files.mjs';

/** What the recipes ask for. Each recipe's default export is called with one of these. */
export class Catalog {
  pictures = [];
  atlases = [];
  files = [];
  source = '';

  /**
   * Declares a picture: `art` is SVG markup for a canvas of `size` = [width, height] points, y down.
   *
   * Where it goes (at least one of the three):
   *   sheet    a sheet's name or a list of them: a frame of "<set>/<sheet>.plist" in every resource set
   *   file     true: the image file "<set>/<name>" in every resource set
   *   once     a folder of res/ ('' for res/ itself): one file for all sets, at `density` pixels to the point
   * and optionally:
   *   apart    true: the frame has an image of its own, so that it is decoded only when it is shown itself
   *   viewBox  [width, height] of the canvas that `art` is drawn for, when that is not `size`
   *   grain    the strength of a fine noise in levels of 255: 2 hides banding, 6 looks like cloth
   * A name that ends in ".jpg" is written as a JPEG.
   */
  picture(name, size, art, { sheet = [], apart = false, file = false, once, density = 1, viewBox = size, grain = 0 }) {
    const sheets = [sheet].flat();
    if (!sheets.length && !file && once === undefined) throw new Error(`${name} needs a sheet, file or once`);
    this.pictures.push({ ...this.#drawing(name, size, art, viewBox), sheets, apart, file, once, density, grain });
  }

  /** Declares "<stem>.atlas" and "<stem>.png", packed from `regions` = {name: {size, art, viewBox?}}. */
  atlas(stem, regions, { density = 1 } = {}) {
    const drawings = Object.entries(regions).map(([name, { size, art, viewBox = size }]) =>
      this.#drawing(name, size, art, viewBox),
    );
    this.atlases.push({ name: stem, source: this.source, regions: drawings, density });
  }

  /** Declares a file of res/ with the given text or bytes. */
  file(name, data) {
    this.files.push({ name, source: this.source, make: () => data });
  }

  /** Declares a file that is slow to make. `make` runs only when the recipe or the list `inputs` has changed. */
  cachedFile(name, inputs, make) {
    const recipe = fs.readFileSync(new URL(`../../${this.source}`, import.meta.url));
    this.files.push({ name, source: this.source, inputs: [name, recipe, ...inputs], make });
  }

  #drawing(name, size, art, viewBox) {
    const body = [art].flat(Infinity).join('');
    const slip = body.match(/.{0,40}\b(undefined|NaN)\b/);
    if (slip) throw new Error(`${name} has a hole in its markup: ${slip[0]}`);
    return { name, source: this.source, size, svg: svgDocument(viewBox, body) };
  }
}

/** Runs every recipe whose file name matches. Folders inside recipes/ hold what recipes import. */
export async function collect(only = /./) {
  const catalog = new Catalog();
  const folder = new URL('../recipes/', import.meta.url);
  for (const name of fs.readdirSync(folder).sort()) {
    if (!name.endsWith('.mjs') || !only.test(name)) continue;
    catalog.source = `assets/recipes/${name}`;
    await blaming(catalog.source, async () => (await import(new URL(name, folder))).default(catalog));
  }
  return catalog;
}
