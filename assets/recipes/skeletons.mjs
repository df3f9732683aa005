// The three skeletal animations: spades broken, a match won and a match lost. They serve every language, so they
// hold no words.
import { SUIT_PATHS, emoji, sparkle, star, suit } from '../draw/icons.mjs';
import { BRASS, GOLD_LEAF, SILVER, darken, lighten } from '../draw/palette.mjs';
import { seededRandom } from '../draw/random.mjs';
import { crown, edged, mirrored, polygon } from '../draw/regalia.mjs';
import { halo, rays } from '../draw/surfaces.mjs';
import { at, circle, clipped, linear, path, radial, rect, shadowed, stroke, times } from '../draw/svg.mjs';
import { CARD, playingCard } from './cards/playing_card.mjs';
import { Rig, blink, easeOut, overshoot, wave } from './skeletons/rig.mjs';

const BANNER = [1240, 310];

/** Where the three stars of a result sit on its banner, and their sizes. */
const STARS = [
  [-255, -12, 0.76],
  [255, -12, 0.76],
  [0, -20, 1],
];

function banner(colour, metal) {
  const cloth = linear([lighten(colour, 0.12), colour, darken(colour, 0.4)]);
  return shadowed(
    [
      mirrored([
        path('M400 -50Q510 -44 605 -22L548 42L596 126Q500 100 400 98Z', edged(darken(colour, 0.35), 7, metal)),
        path('M400 98L478 72L400 50Z', darken(colour, 0.7)),
      ]),
      path('M-490 -102Q0 -176 490 -102L478 76Q0 122 -478 76Z', edged(cloth, 10, metal)),
      path('M-468 -84Q0 -156 468 -84L459 59Q0 103 -459 59Z', stroke(metal, 2.5, { opacity: 0.7 })),
      STARS.map(([x, y, scale]) =>
        at(x, y, star(0, 8, 220, edged(darken(colour, 0.65), 7, metal)), { scale, rotate: x / 25 }),
      ),
    ],
    { dy: 8, blur: 7 },
  );
}

/** A star 270 across, each ray with a lit and a shaded side. */
const goldStar = () =>
  at(0, 8, [
    shadowed(star(0, 0, 270, edged(GOLD_LEAF, 6)), { dy: 5, blur: 4 }),
    times(5, (i) =>
      at(0, 0, [path('M0 0V-128L36 -50Z', '#b9620a59'), path('M0 0V-128L-36 -50Z', '#fffbe066')], { rotate: i * 72 }),
    ),
  ]);

/** A black enamel spade 400 high. */
const greatSpade = (metal) =>
  at(
    -200,
    -200,
    [
      path(SUIT_PATHS.spade, edged(radial(['#5b5a72', '#191822', '#060508'], [0.38, 0.35, 0.65]), 3.4, metal)),
      at(10, 10.5, path(SUIT_PATHS.spade, stroke(metal, 0.8)), { scale: 0.8 }),
      path('M44 22C34 35 19 45 18 59', stroke('#fff', 2.2, { opacity: 0.35 })),
    ],
    { scale: 4 },
  );

const CRACK = [
  [0, -220],
  [6, -130],
  [-30, -70],
  [26, -10],
  [-22, 50],
  [14, 110],
  [0, 220],
];
const spadeHalf = (side, metal) =>
  clipped(polygon([...CRACK, [side * 220, 220], [side * 220, -220]], '#000'), greatSpade(metal));

/** The table shows one loop: a spade slams down, cracks open with light and throws off small ones. */
function spadesBroken() {
  const rig = new Rig(1.05);
  const centre = { y: 480 };
  const hit = (t) => (t - 0.16) / 0.84;
  const leaving = (t) => Math.min(1, (1 - t) * 9);
  rig.region('burst', [400, 400], rays(0, 0, 200, '#ffd45a', { count: 14, opacity: 1 }) + halo(0, 0, 150, '#fff0b8'));
  rig.region('ring', [300, 300], circle(0, 0, 144, stroke('#ffe9a0', 5)));
  rig.region('chip', [80, 80], suit('spade', 0, 0, 70, edged(GOLD_LEAF, 3)));
  rig.region('left', [430, 430], spadeHalf(-1, BRASS));
  rig.region('right', [430, 430], spadeHalf(1, BRASS));

  rig.part('burst', { ...centre, scale: 2.35 }, (t) => ({
    rotation: 40 * t,
    scale: easeOut(hit(t) * 3),
    alpha: leaving(t),
  }));
  rig.part('ring', { ...centre, scale: 3.1 }, (t) => ({
    scale: easeOut(hit(t) * 1.6),
    alpha: 1 - easeOut(hit(t) * 1.3),
  }));
  times(12, (i) =>
    rig.part('chip', { ...centre, scale: i % 2 ? 0.6 : 1 }, (t) => {
      const reach = (i % 2 ? 330 : 410) * easeOut(hit(t) * 1.2);
      return {
        x: reach * wave(i / 12),
        y: reach * wave(i / 12, 1, 0.25) - 50 * t * t,
        rotation: i * 30 + 90 * t,
        alpha: blink(hit(t)),
      };
    }),
  );
  for (const [region, side] of [
    ['left', -1],
    ['right', 1],
  ]) {
    rig.part(region, { y: centre.y - 190, lift: 200 }, (t) => {
      const open = overshoot(hit(t) * 3.5);
      const falling = 1 - Math.min(1, t / 0.16);
      return {
        x: side * 12 * open,
        y: -150 * falling,
        rotation: side * 8 * open,
        scale: 1 + 0.8 * falling,
        alpha: Math.min(1 - falling, leaving(t)),
      };
    });
  }
  return rig;
}

/** The avatar covers the middle up to 110 above the origin, and the figures lie below it. */
function youWin() {
  const rig = new Rig(3);
  const random = seededRandom('confetti');
  const confetti = ['#ffd34d', '#f0475a', '#47b8f5', '#5fd67a'];
  rig.region(
    'rays',
    [600, 600],
    rays(0, 0, 300, '#ffcb4a', { count: 12, opacity: 0.85 }) + halo(0, 0, 220, '#ffb52e', 0.6),
  );
  for (const rank of 'AKQJ')
    rig.region(
      rank,
      CARD.map((side) => side * 1.4),
      at(0, 0, playingCard(rank, 'spade'), { scale: 1.4 }),
    );
  rig.region(
    'crown',
    [400, 310],
    shadowed(at(0, 128, crown({ velvet: '#b3162d' }), { scale: 3.7 }), { dy: 6, blur: 6 }),
  );
  rig.region('banner', BANNER, banner('#b3162d', BRASS));
  rig.region('star', [290, 290], goldStar());
  rig.region('glint', [110, 110], halo(0, 0, 40, '#fff0b8') + sparkle(0, 0, 108));
  confetti.forEach((colour, i) =>
    rig.region(`confetti${'ABCD'[i]}`, [24, 40], rect(-10, -18, 20, 36, 3, linear([lighten(colour, 0.3), colour]))),
  );

  // Two beams' worth of turn, so that the loop's end looks like its start.
  rig.part('rays', { y: 330, scale: 2.3 }, (t) => ({ rotation: 60 * t, scale: 1 + 0.04 * wave(t, 2) }));
  for (const [rank, x, angle] of [
    ['J', -290, -40],
    ['Q', -170, -21],
    ['A', 290, 40],
    ['K', 170, 21],
  ]) {
    rig.part(rank, { x, y: 290 - Math.abs(x) * 0.1, lift: 230 }, (t) => ({ rotation: angle * (1 + 0.1 * wave(t, 2)) }));
  }
  rig.part('crown', { y: 385, lift: 135 }, (t) => ({ y: 16 + 16 * wave(t, 2), rotation: 4 * wave(t) }));
  for (const side of [-1, 1]) {
    rig.part('star', { x: side * 400, y: 30, scale: 0.5 }, (t) => ({
      rotation: side * (14 + 10 * wave(t, 2)),
      scale: 1 + 0.1 * wave(t, 2, 0.5),
    }));
    rig.part('star', { x: side * 530, y: -40, scale: 0.3 }, (t) => ({
      rotation: side * (24 - 12 * wave(t, 2)),
      scale: 1 + 0.14 * wave(t, 2),
    }));
  }
  [
    [-120, 640],
    [150, 520],
    [-520, 470],
    [500, 430],
    [40, 720],
  ].forEach(([x, y], i) =>
    rig.part('glint', { x, y }, (t) => ({ scale: Math.max(0, wave(t, 2, i * 0.37)), rotation: 90 * t })),
  );
  times(24, (i) => {
    const phase = random();
    rig.part(`confetti${'ABCD'[i % 4]}`, { x: (i - 11.5) * 58, y: 860 - 120 * random() }, (t) => {
      const fallen = (t + phase) % 1;
      // Unseen for a while at both ends of its fall, where it goes back to the top.
      return {
        x: 34 * wave(fallen, 2, phase),
        y: -760 * fallen,
        rotation: (i % 2 ? 720 : -720) * fallen,
        alpha: blink(fallen * 1.1 - 0.05),
      };
    });
  });
  rig.part('banner', { y: 255 }, (t) => ({ scale: 1 + 0.018 * wave(t, 2, 0.25) }));
  for (const [x, y, scale] of STARS) {
    rig.part('star', { x, y: 255 - y, scale }, (t) => ({ rotation: x / 25, scale: 1.05 + 0.06 * wave(t, 2, x / 900) }));
  }
  return rig;
}

/** The origin lies below the avatar, which reaches 510 above it. */
function youLose() {
  const rig = new Rig(3);
  const random = seededRandom('rain');
  rig.region('mist', [300, 300], halo(0, 0, 150, '#6f9bf0', 0.85));
  rig.region(
    'drop',
    [22, 60],
    path('M0 -28C4 -8 9 6 9 18A9 9 0 0 1 -9 18C-9 6 -4 -8 0 -28Z', linear(['#e2f2ff', '#5aa6f0'])),
  );
  rig.region('cloud', [340, 260], emoji('cloud', 0, 0, 330));
  rig.region('left', [430, 430], spadeHalf(-1, SILVER));
  rig.region('right', [430, 430], spadeHalf(1, SILVER));
  rig.region('banner', BANNER, banner('#2b4478', SILVER));

  rig.part('mist', { y: 830, scale: 4.6 }, (t) => ({ alpha: 0.8 + 0.2 * wave(t) }));
  times(20, (i) => {
    const phase = random();
    rig.part('drop', { x: (i % 2 ? 1 : -1) * (250 + 14 * i), y: 980, scale: 0.7 + 0.4 * random() }, (t) => {
      const fallen = (2 * t + phase) % 1;
      return { y: -640 * fallen, alpha: blink(fallen * 1.16 - 0.08) };
    });
  });
  [
    [-440, 990, 0.85],
    [450, 1000, 0.9],
    [-270, 1050, 1.1],
    [280, 1060, 1],
  ].forEach(([x, y, scale], i) =>
    rig.part('cloud', { x, y, scale }, (t) => ({ x: 20 * wave(t, 1, i * 0.3), y: 7 * wave(t, 2, i * 0.2) })),
  );
  for (const [region, side] of [
    ['left', -1],
    ['right', 1],
  ]) {
    rig.part(region, { x: side * 8, y: 750, lift: 200 }, (t) => ({ rotation: side * (8 + 4 * wave(t)) }));
  }
  rig.part('banner', { y: 650 }, (t) => ({ rotation: 1.6 * wave(t, 1, 0.2), y: 6 * wave(t, 2) }));
  return rig;
}

export default function skeletons(res) {
  spadesBroken().publish(res, 'maca/spades', 'maca/spades', 1);
  youWin().publish(res, 'youwin/you_win', 'youwin/youwin_spades', 0.75);
  youLose().publish(res, 'youlose/you_lose', 'youlose/youlose_spades', 0.6);
}
