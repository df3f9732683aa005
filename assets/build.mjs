// Turns the recipes in recipes/ into the game's resource folder. docs/resources.md describes both ends.
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Output, hashSources } from './pipeline/output.mjs';

const USAGE = `usage: node assets/build.mjs --out DIR
       node assets/build.mjs --contact FILE.png [--recipe REGEX] [--match REGEX] [--zoom N] [--backdrop COLOUR]`;

const text = { type: 'string' };
const { values: options } = parseArgs({
  options: { out: text, contact: text, recipe: text, match: text, zoom: text, backdrop: text },
});

// The rest of the pipeline is imported late: loading the renderer takes far longer than finding nothing to do.
async function build() {
  const output = new Output(options.out, hashSources(import.meta.url));
  if (output.isCurrent()) return;
  const { collect } = await import('./pipeline/catalog.mjs');
  const { bake } = await import('./pipeline/bake.mjs');
  const cacheFolder = process.env.SPADES_ASSET_CACHE || path.join(options.out, '..', 'asset-cache');
  await bake(await collect(), output, cacheFolder);
  console.log(`assets: ${output.finish()}`);
}

async function contact() {
  const { collect } = await import('./pipeline/catalog.mjs');
  const { writeContactSheet } = await import('./pipeline/contact_sheet.mjs');
  await writeContactSheet(await collect(new RegExp(options.recipe ?? '')), options);
}

try {
  if (options.contact) await contact();
  else if (options.out) await build();
  else throw new Error(USAGE);
} catch (error) {
  console.error(error.cause ? `${error.message}\n${error.cause.stack}` : error.message);
  process.exit(1);
}
