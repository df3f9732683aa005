// The 32 avatar frames, from plain wood to crowns and jewels. Each is drawn round the centre of its avatar.
import { emoji, sparkle, star, suit } from '../draw/icons.mjs';
import { BRASS, GOLD_LEAF, SILVER } from '../draw/palette.mjs';
import { GEMS, bead, crown, edged, gem, laurel, mirrored, wing } from '../draw/regalia.mjs';
import { at, circle, glowing, linear, path, rect, shadowed, stroke } from '../draw/svg.mjs';
import { around, band, crest, dashes, grain, inlay, ribbon, rope, spikes, tint } from './people/rings.mjs';

const { ruby, sapphire, emerald, amethyst, topaz, diamond } = GEMS;
const BRONZE = linear(['#f5c08e', '#b86a32', '#7a3d17', '#c07c42']);
const IRON = linear(['#9aa2ab', '#4d545d', '#30353c', '#5c646d']);
const ROSE_GOLD = linear(['#ffe6dc', '#eba58f', '#b96a58', '#eab09a']);
const ICE = linear(['#ffffff', '#a9e1ff', '#4d9be0']);
const FIRE = linear(['#ffe96b', '#ff8a1e', '#d32314']);
const FEATHER = linear(['#ffffff', '#c9d6ee']);
const SUITS = ['spade', 'heart', 'club', 'diamond'];
const FLAME = 'M-9 4C-14 -6 -3 -9 1 -20C4 -13 13 -7 9 4Z';

const topped = (scale, options) => at(0, -85 + (options.velvet ? 68 : 59) * scale, crown(options), { scale });
const winged = (fill, edge) =>
  mirrored(
    [
      [62, -36, -4, 0.75],
      [50, 74, 22, 1],
    ].map(([x, y, rotate, scale]) => at(x, y, wing(fill, edge), { rotate, scale: scale * 0.9 })),
  );
const stones = (count, radius, colour, options = {}) =>
  around(count, 73, (i) => gem(radius, [colour].flat()[i % [colour].flat().length], options), options);
const pendant = (colour, options) => at(0, 75, gem(11, colour, options));
const glints = () =>
  [
    [-58, -56, 20],
    [66, 40, 15],
    [52, -64, 11],
  ].map(([x, y, size]) => sparkle(x, y, size));
const wreath = (fill) => laurel(76, fill, { scale: 0.85, pairs: 10, to: 58 });
const blooms = (names, angles, size) =>
  angles.map((angle, i) => around(1, 73, () => emoji(names[i % names.length], 0, 0, size), { start: angle }));

const FRAMES = [
  () => [band(tint('#c08a4e')), grain('#6b3f1a')],
  () => [band(tint('#6e3d22')), grain('#24110a'), around(8, 75, () => bead(3, '#d9a441'))],
  () => [band(tint('#6b4a26')), rope('#dcb877')],
  () => [
    band(tint('#8f2f26')),
    dashes(71.5, '#f3d9a8'),
    dashes(78.5, '#f3d9a8'),
    at(0, 75, rect(-10, -9, 20, 18, 3, stroke(BRASS, 3.5))),
  ],
  () => [
    band(IRON),
    around(4, 75, () => rect(-11, -9, 22, 18, 2, edged(IRON, 1, '#15181c')), { start: 45 }),
    around(16, 75, () => bead(2.6, '#aab2bb')),
  ],
  () => [
    band(tint('#c4252f')),
    around(8, 75, () => path('M-10 -6Q0 -8 10 -6L8.6 7Q0 5.5 -8.6 7Z', '#fbf3e2')),
    around(8, 75, () => suit('spade', 0, 0, 9, '#fbf3e2'), { start: 22.5 }),
  ],
  () => [
    band(tint('#5d4424')),
    laurel(75, tint('#58b043'), { to: 22, pairs: 12, scale: 0.72 }),
    at(0, 77, bead(5, ruby)),
  ],
  () => [
    band(BRONZE),
    around(32, 75, () => path('M-5 3.5V-3.5H4V1H-1', stroke('#4d240b', 1.4))),
    crest(BRONZE, '#5d2c10', suit('club', 0, 0, 17, '#ffd9ad')),
  ],
  () => [
    band(tint('#1f5fa8')),
    inlay('#f2f6fb', 4),
    around(12, 75, () => bead(3.6, '#dff1ff')),
    at(0, 72, emoji('anchor', 0, 0, 40)),
  ],
  () => [
    band(ROSE_GOLD),
    blooms(['cherry-blossom'], [-62, -28, 118, 152], 22),
    blooms(['cherry-blossom'], [-45, 135], 34),
  ],
  () => [
    band(SILVER),
    inlay('#5b6472', 1.5),
    around(
      4,
      74,
      (i) => circle(0, 0, 11.5, edged(SILVER, 1, '#333')) + suit(SUITS[i], 0, 0, 14, i % 2 ? '#c21c2c' : '#1b1b22'),
      { start: 45, upright: true },
    ),
  ],
  () => [
    band(SILVER),
    inlay(tint('#14498f'), 8),
    around(14, 75, () => star(0, 0, 9, '#fff')),
    crest(SILVER, '#14498f', star(0, 0, 21, '#fff')),
  ],
  () => [
    band(tint('#1d8f6a')),
    grain('#b9f5d8'),
    around(4, 75, () => rect(-6, -9, 12, 18, 3, edged(BRASS)), { start: 45 }),
    at(0, 72, emoji('four-leaf-clover', 0, 0, 38)),
  ],
  () => [band(SILVER), around(30, 75, () => bead(6.4, '#f6e9e4')), at(0, 73, emoji('spiral-shell', 0, 0, 36))],
  () => [band(SILVER, 67, 79), wreath(SILVER), pendant(sapphire, { metal: SILVER })],
  () => [band(BRASS), rope('#f5cd5e'), crest(BRASS, '#1b1216', suit('spade', 0, 0, 19, GOLD_LEAF))],
  () => [band(BRASS), inlay(tint('#a3162a'), 8), around(24, 75, () => bead(2.5, '#ffe9a0')), ribbon('#a3162a', 3)],
  () => [
    spikes(24, 76, 11, 7, ICE, '#2a5f99'),
    spikes(4, 76, 30, 10, ICE, '#2a5f99', 45),
    band(ICE, 67, 79),
    around(4, 75, () => emoji('snowflake', 0, 0, 28), { start: 45 }),
    glints(),
  ],
  () => [
    glowing(band(tint('#191330')), '#b44dff', 2),
    glowing(circle(0, 0, 78, stroke('#ff8af0', 2.2)), '#ff2bd6', 2.5),
    glowing(circle(0, 0, 71.5, stroke('#9ff8ff', 2.2)), '#10d8ff', 2.5),
    pendant(amethyst, { metal: SILVER, sides: 4 }),
  ],
  () => [
    band(BRASS, 66, 80),
    inlay(tint('#0c5c3c'), 8, 73),
    stones(8, 6.5, emerald, { sides: 4 }),
    around(8, 73, () => bead(2.6, '#ffe9a0'), { start: 22.5 }),
  ],
  () => [
    around(36, 76, (i) =>
      at(0, 0, path(FLAME, edged(FIRE, 0.8, '#8c1408')), { scale: 0.5 + 0.75 * Math.sin((i * Math.PI) / 18) ** 2 }),
    ),
    band(tint('#33191a'), 66, 79),
    glowing(circle(0, 0, 72.5, stroke(FIRE, 3)), '#ff5a10', 2),
    pendant(topaz),
  ],
  () => [band(BRASS, 67, 79), wreath(GOLD_LEAF), ribbon('#1c4fa3', 5), at(0, -72, star(0, 0, 28, edged(GOLD_LEAF)))],
  () => [
    spikes(32, 76, 10, 6, GOLD_LEAF),
    spikes(4, 76, 32, 11, GOLD_LEAF, undefined, 45),
    band(BRASS, 66, 79),
    inlay(tint('#e2690f'), 5, 72.5),
    stones(4, 8, topaz, { start: 45 }),
    glints(),
  ],
  () => [
    winged(FEATHER, '#51607d'),
    band(SILVER, 66, 79),
    inlay(tint('#2f7fe0'), 5, 72.5),
    pendant(diamond, { metal: SILVER }),
    at(0, -73, gem(7, sapphire, { metal: SILVER, sides: 4 })),
  ],
  () => [
    band(ROSE_GOLD, 66, 80),
    around(26, 73, () => bead(3.4, '#fff1ee')),
    blooms(['rose'], [-140, 140], 36),
    pendant(ruby, { metal: ROSE_GOLD }),
    topped(0.52, { metal: ROSE_GOLD, points: 3 }),
  ],
  () => [
    band(SILVER, 66, 80),
    inlay(tint('#15307a'), 8, 73),
    stones(10, 5.5, sapphire, { metal: SILVER }),
    ribbon('#15307a', 3),
    topped(0.6, { metal: SILVER, jewel: sapphire }),
  ],
  () => [
    spikes(4, 76, 28, 13, BRASS, undefined, 45),
    band(BRASS, 65, 80),
    inlay(tint('#17131b'), 10, 72.5),
    around(16, 72.5, (i) => suit(SUITS[i % 4], 0, 0, 8.5, GOLD_LEAF)),
    crest(BRASS, '#17131b', suit('spade', 0, 0, 20, GOLD_LEAF)),
    topped(0.62, { jewel: '#3a3346' }),
  ],
  () => [
    band(BRASS, 66, 79),
    inlay(tint('#0c6b45'), 6, 72.5),
    wreath(GOLD_LEAF),
    pendant(emerald),
    topped(0.62, { jewel: emerald, velvet: '#0f8050' }),
  ],
  () => [
    winged(linear(['#e2b8ff', '#7a2fd0']), '#2d0e57'),
    band(BRASS, 65, 80),
    inlay(tint('#4d1a8f'), 9, 72.5),
    stones(12, 4.6, amethyst),
    pendant(amethyst),
    topped(0.64, { jewel: amethyst, velvet: '#6a27bd' }),
    glints(),
  ],
  () => [
    winged(FIRE, '#6b0d08'),
    band(BRASS, 65, 80),
    inlay(tint('#8f0f22'), 9, 72.5),
    stones(10, 5.6, ruby),
    ribbon('#b3162d', 5),
    topped(0.68, { velvet: '#b3162d' }),
    glints(),
  ],
  () => [
    winged(ICE, '#2a5f99'),
    band(SILVER, 65, 80),
    stones(26, 6, diamond, { metal: SILVER }),
    at(0, 72, emoji('gem-stone', 0, 0, 40)),
    topped(0.68, { metal: SILVER, jewel: diamond, points: 7, velvet: '#2461c9' }),
    glints(),
  ],
  () => [
    spikes(36, 76, 10, 6, GOLD_LEAF),
    winged(GOLD_LEAF),
    band(BRASS, 64, 80),
    stones(18, 6.2, [ruby, diamond, emerald, diamond, sapphire, diamond]),
    ribbon('#6a1fb0', 0),
    pendant(ruby),
    topped(0.76, { points: 7, velvet: '#b3162d' }),
    glints(),
  ],
];

// On a canvas of 180 the avatar is a disc of radius 76, a little above the middle.
export default function frames(res) {
  FRAMES.forEach((draw, i) => {
    const art = at(
      90,
      86.2,
      draw().map((layer) => shadowed(layer, { dy: 1.3, blur: 1, opacity: 0.5 })),
    );
    res.picture(`frame_${i}.png`, [150, 150], art, { sheet: 'common-2', apart: true, viewBox: [180, 180] });
  });
}
