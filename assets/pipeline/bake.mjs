import fs from 'node:fs';
import path from 'node:path';
import { blaming, hash, readIfPresent, writeAtomically } from './files.mjs';
import { compose, pack, pixelSize, render } from './raster.mjs';

/** Pixels to the point of each resource set. */
const SETS = { '1x': 1, '2x': 1.5, '3x': 2 };

/** Results stored under the digest of all that they depend on, so that any number of builds can share a folder. */
class Cache {
  #folder;
  #running = new Map();
  #tools = hash(...['raster.mjs', '../package-lock.json'].map((f) => fs.readFileSync(new URL(f, import.meta.url))));

  constructor(folder) {
    this.#folder = folder;
  }

  get(inputs, make) {
    const key = hash(this.#tools, ...inputs);
    if (!this.#running.has(key)) this.#running.set(key, this.#load(path.join(this.#folder, key), make));
    return this.#running.get(key);
  }

  async #load(file, make) {
    const stored = readIfPresent(file);
    if (stored) return stored;
    const made = await make();
    writeAtomically(file, made);
    return made;
  }
}

function propertyList(frames) {
  const entry = (frame) => {
    const fields = ['x', 'y', 'width', 'height'].map((key) => `<key>${key}</key><integer>${frame[key]}</integer>`);
    const texture = `<key>texture</key><string>${frame.texture}</string>`;
    return `    <key>${frame.name}</key><dict>${texture}${fields.join('')}</dict>\n`;
  };
  return `<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
${frames.map(entry).join('')}  </dict>
</dict></plist>
`;
}

const atlasText = (frames) =>
  [frames[0].texture, ...frames.map((f) => `${f.name} ${f.x} ${f.y} ${f.width} ${f.height}`), ''].join('\n');

function groupBySheet(pictures) {
  const sheets = new Map();
  for (const picture of pictures) {
    for (const sheet of picture.sheets) {
      if (!sheets.has(sheet)) sheets.set(sheet, []);
      const twin = sheets.get(sheet).find((other) => other.name === picture.name);
      if (twin) throw new Error(`${picture.source}: ${twin.source} has put ${twin.name} into ${sheet} already`);
      sheets.get(sheet).push(picture);
    }
  }
  return sheets;
}

/** Writes everything in the catalog to the output. */
export async function bake(catalog, output, cacheFolder) {
  const cache = new Cache(cacheFolder);
  const about = (item) => `${item.source}: ${item.name}`;
  const write = (item, name, data) => blaming(about(item), async () => output.write(name, await data()));

  const image = (drawing, density) =>
    cache.get([drawing.svg, [drawing.size, drawing.grain, path.extname(drawing.name), density]], () =>
      blaming(about(drawing), () => render(drawing, density)),
    );

  /** Writes "<stem>.png" and returns the frames in it. */
  async function packed(stem, drawings, density) {
    if (!drawings.length) return [];
    const images = await Promise.all(drawings.map((drawing) => image(drawing, density)));
    return blaming(`${drawings[0].source}: ${stem}`, async () => {
      const layout = pack(drawings, density);
      output.write(`${stem}.png`, await cache.get([layout, ...images], () => compose(layout, images)));
      return layout.frames.map((frame) => ({ ...frame, texture: `${path.basename(stem)}.png` }));
    });
  }

  /** Writes "<stem>/<name>" and returns the frame that fills it. */
  async function apart(stem, drawing, density) {
    await write(drawing, `${stem}/${drawing.name}`, () => image(drawing, density));
    const [width, height] = pixelSize(drawing, density);
    return { name: drawing.name, x: 0, y: 0, width, height, texture: `${path.basename(stem)}/${drawing.name}` };
  }

  async function sheet(stem, drawings, density, extension, describe) {
    const together = drawings.filter((drawing) => !drawing.apart);
    const frames = await Promise.all([
      packed(stem, together, density),
      ...drawings.filter((drawing) => drawing.apart).map((drawing) => apart(stem, drawing, density)),
    ]);
    output.write(stem + extension, describe(frames.flat()));
  }

  const jobs = [];
  for (const [set, density] of Object.entries(SETS)) {
    for (const [name, frames] of groupBySheet(catalog.pictures)) {
      jobs.push(sheet(`${set}/${name}`, frames, density, '.plist', propertyList));
    }
    for (const picture of catalog.pictures.filter((p) => p.file)) {
      jobs.push(write(picture, `${set}/${picture.name}`, () => image(picture, density)));
    }
  }
  for (const picture of catalog.pictures.filter((p) => p.once !== undefined)) {
    jobs.push(write(picture, path.posix.join(picture.once, picture.name), () => image(picture, picture.density)));
  }
  for (const { name, regions, density } of catalog.atlases) {
    jobs.push(sheet(name, regions, density, '.atlas', atlasText));
  }
  for (const file of catalog.files) {
    jobs.push(write(file, file.name, file.inputs ? () => cache.get(file.inputs, file.make) : file.make));
  }
  await Promise.all(jobs);
}
