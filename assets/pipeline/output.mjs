import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { hash, readIfPresent, writeAtomically } from './files.mjs';

function* sourcesIn(folder) {
  for (const name of fs.readdirSync(folder).sort()) {
    if (name === 'node_modules') continue;
    const file = path.join(folder, name);
    if (fs.statSync(file).isDirectory()) yield* sourcesIn(file);
    else yield file;
  }
}

/** A digest of every source in the folder of the given module. The lock file stands for the packages. */
export function hashSources(moduleUrl) {
  const root = path.dirname(fileURLToPath(moduleUrl));
  return hash(...[...sourcesIn(root)].flatMap((file) => [path.relative(root, file), fs.readFileSync(file)]));
}

/** The resource folder. Its manifest tells which sources it was built from and which files are the build's. */
export class Output {
  #folder;
  #sources;
  #previous;
  #files = new Set();
  #changed = 0;

  constructor(folder, sources) {
    this.#folder = folder;
    this.#sources = sources;
    this.#previous = JSON.parse(readIfPresent(this.#path('.manifest.json')) ?? '{"files": []}');
  }

  isCurrent() {
    const { sources, files } = this.#previous;
    return sources === this.#sources && files.every((name) => fs.existsSync(this.#path(name)));
  }

  /** Leaves a file that already has this content untouched. */
  write(name, data) {
    if (this.#files.has(name)) throw new Error(`${name} is made twice`);
    this.#files.add(name);
    if (readIfPresent(this.#path(name))?.equals(Buffer.from(data))) return;
    // A build that fails from here on must not leave the folder looking current.
    if (this.#changed++ === 0) this.#writeManifest(null, this.#previous.files);
    writeAtomically(this.#path(name), data);
  }

  /** Removes what only an earlier build made, and returns a summary. */
  finish() {
    const stale = this.#previous.files.filter((name) => !this.#files.has(name));
    for (const name of stale) fs.rmSync(this.#path(name), { force: true });
    this.#writeManifest(this.#sources, [...this.#files].sort());
    return `${this.#files.size} files, ${this.#changed} written, ${stale.length} removed`;
  }

  #writeManifest(sources, files) {
    writeAtomically(this.#path('.manifest.json'), JSON.stringify({ sources, files }));
  }

  #path(name) {
    return path.join(this.#folder, name);
  }
}
