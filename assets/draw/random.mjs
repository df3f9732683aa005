import { createHash } from 'node:crypto';

/** A source of numbers in [0, 1) that depends on `seed` alone, so that every build scatters things alike. */
export function seededRandom(seed) {
  let state = createHash('sha1').update(String(seed)).digest().readUInt32LE(0);
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}
