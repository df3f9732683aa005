// The seventeen sound effects.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { seededRandom } from '../draw/random.mjs';
import { EFFECTS } from './sounds/effects.mjs';
import { master, wav } from './sounds/synth.mjs';

/** Encodes into a file: only there can LAME note its own delay, which lets a decoder start on the first sample. */
function mp3(wave) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spades-sound-'));
  try {
    const file = path.join(folder, 'sound.mp3');
    execFileSync('lame', ['--quiet', '--noreplaygain', '-b', '128', '-', file], { input: wave });
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

export default function sounds(res) {
  for (const [name, loudness, synthesise] of EFFECTS) {
    const wave = wav(master(synthesise(seededRandom(name)), loudness));
    res.cachedFile(`sounds/${name}`, [wave], () => (name.endsWith('.wav') ? wave : mp3(wave)));
  }
}
