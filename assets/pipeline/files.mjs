import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

/** A digest of strings, buffers and plain data. */
export function hash(...parts) {
  const digest = createHash('sha1');
  for (const part of parts) {
    digest.update(typeof part === 'string' || ArrayBuffer.isView(part) ? part : JSON.stringify(part)).update('\0');
  }
  return digest.digest('hex');
}

/** The file's bytes, or null when it does not exist. */
export function readIfPresent(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    if (error.code === 'ENOENT') return null;
    throw error;
  }
}

/** Writes through a rename, so that a concurrent build or a running game never reads half a file. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, data);
  fs.renameSync(temporary, file);
}

/** Runs `work`, and names `source` in any error that it raises. */
export async function blaming(source, work) {
  try {
    return await work();
  } catch (cause) {
    throw new Error(`${source}: ${cause.message}`, { cause });
  }
}
