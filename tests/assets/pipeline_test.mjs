import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { linear, rect } from '../../assets/draw/svg.mjs';
import { bake } from '../../assets/pipeline/bake.mjs';
import { Catalog } from '../../assets/pipeline/catalog.mjs';
import { Output } from '../../assets/pipeline/output.mjs';

const sharp = createRequire(new URL('../../assets/', import.meta.url))('sharp');

/** A resource folder that lasts as long as the test, and a way to build a recipe into it. */
function workshop(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'spades-assets-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const res = (name = '') => path.join(root, 'res', name);
  async function build(sources, recipe) {
    const catalog = new Catalog();
    catalog.source = 'recipes/example.mjs';
    recipe(catalog);
    const output = new Output(res(), sources);
    await bake(catalog, output, path.join(root, 'cache'));
    output.finish();
  }
  return { res, build, isCurrent: (sources) => new Output(res(), sources).isCurrent() };
}

const flat = (colour) => rect(0, 0, 100, 100, 0, colour);

test('each listed frame holds its own picture, with its edge repeated round it', async (t) => {
  const { res, build } = workshop(t);
  const pictures = {
    'red.png': [[40, 10], '#ff0000'],
    'green.png': [[12, 30], '#00ff00'],
    'blue.png': [[6, 6], '#0000ff'],
  };
  await build('a', (catalog) => {
    for (const [name, [size, colour]] of Object.entries(pictures))
      catalog.picture(name, size, flat(colour), { sheet: 's' });
    catalog.picture('lone.png', [8, 4], flat('#ffffff'), { sheet: 's', apart: true });
  });
  const list = fs.readFileSync(res('2x/s.plist'), 'utf8').split('\n');
  assert.ok(list.some((line) => line.includes('<key>lone.png</key><dict><key>texture</key><string>s/lone.png<')));
  assert.equal((await sharp(res('2x/s/lone.png')).metadata()).width, 12);
  for (const [name, [size, colour]] of Object.entries(pictures)) {
    const [x, y, width, height] = list
      .find((line) => line.includes(name))
      .match(/\d+/g)
      .map(Number);
    assert.deepEqual([width, height], [size[0] * 1.5, size[1] * 1.5]);
    const withEdge = { left: x - 2, top: y - 2, width: width + 4, height: height + 4 };
    const pixels = await sharp(res('2x/s.png')).extract(withEdge).raw().toBuffer();
    assert.equal(pixels.toString('hex'), `${colour.slice(1)}ff`.repeat(withEdge.width * withEdge.height), name);
  }
});

test('a second build rewrites what changed, removes what went and touches nothing else', async (t) => {
  const { res, build, isCurrent } = workshop(t);
  const recipe = (colour, names) => (catalog) => {
    catalog.picture('changed.png', [4, 4], flat(linear([colour, '#000000'])), { once: '' });
    for (const name of names) catalog.file(name, name);
  };
  await build('a', recipe('#ff0000', ['kept.txt', 'gone.txt']));
  const before = { picture: fs.readFileSync(res('changed.png')), inode: fs.statSync(res('kept.txt')).ino };
  assert.ok(isCurrent('a') && !isCurrent('b'));

  await build('b', recipe('#00ff00', ['kept.txt']));
  assert.notDeepEqual(fs.readFileSync(res('changed.png')), before.picture);
  assert.equal(fs.statSync(res('kept.txt')).ino, before.inode);
  assert.ok(!fs.existsSync(res('gone.txt')));

  fs.rmSync(res('kept.txt'));
  assert.ok(!isCurrent('b'));
});

test('a failed build names its recipe and leaves the folder out of date', async (t) => {
  const { build, isCurrent } = workshop(t);
  await build('a', (catalog) => catalog.file('note.txt', 'first'));
  const broken = (catalog) => {
    catalog.file('note.txt', 'second');
    catalog.picture('bad.png', [4, 4], '<g>', { once: '' });
  };
  await assert.rejects(build('b', broken), /recipes\/example\.mjs: bad\.png/);
  assert.ok(!isCurrent('a') && !isCurrent('b'));
});
