import { at, times } from '../../draw/svg.mjs';

const KEYS_A_SECOND = 20;

/** Easings of a progress from 0 to 1; outside that range they hold their end values. */
const clamp = (t) => Math.min(1, Math.max(0, t));
export const easeOut = (t) => 1 - (1 - clamp(t)) ** 3;
export const overshoot = (t) => 1 + 2.7 * (clamp(t) - 1) ** 3 + 1.7 * (clamp(t) - 1) ** 2;

/** A sine that runs through `cycles` whole swings as `t` goes from 0 to 1. */
export const wave = (t, cycles = 1, phase = 0) => Math.sin(2 * Math.PI * (t * cycles + phase));

/** Opacity that rises from nothing, stays and has gone again at 1. */
export const blink = (t) => clamp(Math.min(t, 1 - t) * 5);

/** Builds a skeleton with one looping animation. Units are the skeleton's, y up. */
export class Rig {
  #duration;
  #regions = {};
  #bones = [{ name: 'root' }];
  #pictures = [];
  #tracks = { bones: {}, pictures: {} };

  constructor(duration) {
    this.#duration = duration;
  }

  /** Adds a picture, drawn round its origin (y down, as all art is) on a canvas of `size`. */
  region(name, size, art) {
    this.#regions[name] = { size, art: at(size[0] / 2, size[1] / 2, art) };
  }

  /**
   * Shows a region on a bone of its own, over the parts added before. `lift` raises the picture from its pivot.
   * `motion(t)` gives any of {x, y, rotation, scale, alpha} at the share `t` of the loop.
   */
  part(region, { x = 0, y = 0, scale = 1, lift = 0, parent = 'root' }, motion) {
    const name = `${region}${this.#pictures.length}`;
    const [width, height] = this.#regions[region].size;
    this.#bones.push({ name, parent, x, y, scaleX: scale, scaleY: scale });
    this.#pictures.push({ name, bone: name, region, width, height, x: 0, y: lift });

    const steps = Math.round(this.#duration * KEYS_A_SECOND);
    const poses = times(steps + 1, (i) => motion(i / steps));
    const keys = (values) => poses.map((pose, i) => [(i / steps) * this.#duration, ...values(pose)]);
    const [first] = poses;
    this.#tracks.bones[name] = {
      ...(('x' in first || 'y' in first) && { position: keys((pose) => [pose.x ?? 0, pose.y ?? 0]) }),
      ...('rotation' in first && { rotation: keys((pose) => [pose.rotation]) }),
      ...('scale' in first && { scale: keys((pose) => [pose.scale, pose.scale]) }),
    };
    if ('alpha' in first) this.#tracks.pictures[name] = { color: keys((pose) => [1, 1, 1, pose.alpha]) };
    return name;
  }

  /** Declares "<skeleton>.json" and "<atlas>.atlas", the latter at `density` pixels to the unit. */
  publish(res, skeleton, atlas, density) {
    const animation = { duration: this.#duration, ...this.#tracks };
    const rounded = (_, value) => (typeof value === 'number' ? +value.toFixed(3) : value);
    res.file(
      `${skeleton}.json`,
      JSON.stringify({ bones: this.#bones, pictures: this.#pictures, animations: { animation } }, rounded),
    );
    res.atlas(atlas, this.#regions, { density });
  }
}
