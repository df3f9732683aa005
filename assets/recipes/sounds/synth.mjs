// A very small synthesiser. A sound is a Float32Array of mono samples; times are seconds, pitches hertz.

export const RATE = 44100;
const TAU = 2 * Math.PI;

const render = (seconds, sampleAt) =>
  Float32Array.from({ length: Math.round(seconds * RATE) }, (_, i) => sampleAt(i / RATE));

/** The pitch of a note such as 'C5' or 'F#4'. */
export function pitch(note) {
  const semitone = 'C D EF G A B'.indexOf(note[0]) + (note[1] === '#' ? 1 : 0);
  return 440 * 2 ** (Number(note.at(-1)) - 4 + (semitone - 9) / 12);
}

/** An envelope that rises in `attack` and then falls to about a third in every `decay`. */
export const struck = (attack, decay) => (t) => Math.min(1, t / attack) * Math.exp(-Math.max(0, t - attack) / decay);

/** An envelope that swells until `peak` and has died away at `end`. */
export const swell = (peak, end) => (t) =>
  t < peak ? 0.2 + 0.8 * Math.sin(((t / peak) * Math.PI) / 2) ** 2 : Math.max(0, (end - t) / (end - peak)) ** 2;

/** Noise through a band-pass filter whose centre glides from `from` to `to`. */
export function noise(random, { seconds, from, to = from, q = 1, envelope }) {
  let low = 0;
  let band = 0;
  return render(seconds, (t) => {
    const g = Math.tan((Math.PI * from * (to / from) ** (t / seconds)) / RATE);
    const out = (band + g * (random() * 2 - 1 - low)) / (1 + g * (g + 1 / q));
    band = 2 * out - band;
    low += 2 * g * out;
    return out * envelope(t);
  });
}

/** A struck body. Each mode is [frequency ratio, level, share of `decay`]. */
export function modal(frequency, decay, modes, attack = 0.002) {
  const voices = modes.map(([ratio, level, life]) => [TAU * frequency * ratio, level, struck(attack, decay * life)]);
  return render(decay * 6, (t) => voices.reduce((sum, [w, level, fade]) => sum + level * fade(t) * Math.sin(w * t), 0));
}

/** A soft horn: harmonics that open as the note swells. */
export function horn(frequency, seconds) {
  const envelope = swell(0.04, seconds);
  return render(seconds, (t) => {
    const level = envelope(t);
    let sum = 0;
    for (let n = 1; n <= 7; n++) {
      const phase = TAU * frequency * n * t;
      sum += ((0.35 + 0.4 * level) ** (n - 1) / n) * (Math.sin(phase) + Math.sin(phase * 1.004));
    }
    return sum * level;
  });
}

/** Adds layers of [start, gain, sound]. Each layer's last tenth is faded, so none is cut off with a tick. */
export function mix(layers) {
  const out = new Float32Array(Math.max(...layers.map(([start, , sound]) => Math.round(start * RATE) + sound.length)));
  for (const [start, gain, sound] of layers) {
    const offset = Math.round(start * RATE);
    sound.forEach((sample, i) => (out[offset + i] += gain * sample * Math.min(1, 10 * (1 - i / sound.length))));
  }
  return out;
}

/** A small warm room: four damped echoes of unrelated lengths. */
export function room(sound, wet = 0.12, tail = 0.25) {
  const out = new Float32Array(sound.length + Math.round(tail * RATE));
  out.set(sound);
  for (const length of [1123, 1361, 1693, 1999]) {
    const line = new Float32Array(length);
    let damped = 0;
    for (let i = 0; i < out.length; i++) {
      damped += 0.4 * (line[i % length] - damped);
      out[i] += wet * damped;
      line[i % length] = (sound[i] ?? 0) + 0.68 * damped;
    }
  }
  return out;
}

export const peakOf = (sound) => sound.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);

/** The level in decibels of the loudest tenth of a second, about the time over which the ear sums a short sound. */
export function loudnessOf(sound) {
  const span = RATE / 10;
  let energy = 0;
  let most = 0;
  sound.forEach((sample, i) => {
    energy += sample ** 2 - (sound[i - span] ?? 0) ** 2;
    most = Math.max(most, energy);
  });
  return 10 * Math.log10(most / span);
}

/** Brings a sound to `loudness`, keeps its peak 3 dB under full scale, drops its silent tail and fades both ends. */
export function master(sound, loudness) {
  const gain = Math.min(10 ** ((loudness - loudnessOf(sound)) / 20), 0.7 / peakOf(sound));
  const length = sound.findLastIndex((sample) => Math.abs(sample * gain) > 0.001);
  const fade = (i) => Math.min(1, i / (0.001 * RATE), (length - 1 - i) / (0.012 * RATE));
  return sound.slice(0, length).map((sample, i) => sample * gain * fade(i));
}

/** The sound as a 16-bit WAV file. */
export function wav(sound) {
  const file = Buffer.alloc(44 + 2 * sound.length);
  file.write('RIFF', 0);
  file.writeUInt32LE(file.length - 8, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16); // length of the format chunk
  file.writeUInt16LE(1, 20); // PCM
  file.writeUInt16LE(1, 22); // channels
  file.writeUInt32LE(RATE, 24);
  file.writeUInt32LE(2 * RATE, 28); // bytes a second
  file.writeUInt16LE(2, 32); // bytes a sample
  file.writeUInt16LE(16, 34); // bits a sample
  file.write('data', 36);
  file.writeUInt32LE(2 * sound.length, 40);
  sound.forEach((sample, i) => file.writeInt16LE(Math.round(sample * 32767), 44 + 2 * i));
  return file;
}
