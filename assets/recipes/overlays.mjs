// Pop-ups, and the light and gold of a reward.
import { sparkle, star, suit } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, GOLD_LEAF, RAMPS } from '../draw/palette.mjs';
import { coin, coinPile } from '../draw/props.mjs';
import { boxIn, halo, ornatePanel, rays, well } from '../draw/surfaces.mjs';
import {
  at,
  blurred,
  circle,
  clipped,
  ellipse,
  linear,
  path,
  polar,
  rect,
  shadowed,
  stroke,
  times,
} from '../draw/svg.mjs';

/** An open chest, 301 by 231, brimming with coins. */
function chest() {
  const wood = linear(['#9a4f22', '#6d3014', '#4a1d0b']);
  const iron = { fill: BRASS, stroke: GOLD_EDGE, strokeWidth: 1.5 };
  const lid = 'M66 112L54 46Q54 12 92 10H209Q247 12 247 46L235 112Z';
  const body = 'M50 124H251L240 212H61Z';
  const heap = [
    [84, 118],
    [217, 118],
    [104, 106],
    [196, 105],
    [126, 94],
    [174, 93],
    [150, 84],
    [112, 122],
    [189, 122],
    [137, 112],
    [164, 110],
    [150, 126],
  ];
  const gem = (x, y, light, dark) =>
    at(
      x,
      y,
      [
        path('M-12-4L-6-11H6L12-4L0 11Z', { fill: linear([light, dark]), stroke: dark }),
        path('M-12-4H12M-4-4L0 11L4-4', stroke('#fff', 0.8, { opacity: 0.6 })),
      ],
      { rotate: x - 150 },
    );
  return [
    blurred(ellipse(150, 214, 125, 8, { fill: '#000', opacity: 0.6 }), 4),
    path(lid, { fill: linear(['#4a0d18', '#a3202e']), stroke: GOLD_EDGE, strokeWidth: 15, strokeLinejoin: 'round' }),
    path(lid, { ...stroke(BRASS, 12), fill: linear(['#3d0a14', '#a3202e']) }),
    halo(150, 96, 96, '#ffd75e'),
    rays(150, 104, 104, '#fff3b8', { count: 18, opacity: 0.9 }),
    heap.map(([x, y], i) => at(x, y, coin(0, 0, 19), { rotate: i * 47 - 90, scale: `1 ${i % 3 ? 0.85 : 1}` })),
    gem(116, 104, '#ff8a96', '#b0102a'),
    gem(186, 103, '#8fe3ff', '#1668c4'),
    path(body, { fill: wood, stroke: GOLD_EDGE, strokeWidth: 2 }),
    clipped(
      path(body, '#000'),
      times(3, (i) => rect(40, 152 + i * 21, 220, 1.8, 0, '#30120680')),
    ),
    path('M50 124H76L83 212H61Z', iron),
    path('M251 124H225L218 212H240Z', iron),
    shadowed(rect(43, 120, 215, 19, 6, iron)),
    rect(55, 202, 191, 15, 5, iron),
    [
      [66, 152],
      [69, 186],
      [235, 152],
      [232, 186],
    ].map(([x, y]) => circle(x, y, 3.2, { ...iron, fill: GOLD_LEAF })),
    shadowed(path('M124 126H177V160Q177 180 150.5 189Q124 180 124 160Z', { ...iron, fill: linear(RAMPS.gold) })),
    suit('spade', 150.5, 155, 32, '#3d1f06'),
    coinPile(34, 214, 23, 5),
    coinPile(268, 214, 23, 3),
    coin(232, 208, 17),
    coin(66, 211, 15),
    sparkle(98, 70, 30),
    sparkle(204, 62, 22),
    sparkle(160, 50, 16),
    sparkle(262, 172, 18),
  ];
}

function spinner() {
  const pip = (i) =>
    at(...polar(60, 60, 44, i * 30), suit('spade', 0, 0, 11 + i, GOLD_LEAF), {
      rotate: i * 30,
      opacity: 0.2 + (0.8 * i) / 11,
    });
  return times(12, pip);
}

export default function overlays(res) {
  // Large and seldom shown, so kept out of the picture that the first screen waits for.
  const rare = { sheet: 'common-1', apart: true };
  const file = { file: true };
  res.picture('popup_sm.png', [486, 324], ornatePanel([486, 324]), { ...rare, grain: 1 });
  // The table's settings scroll right up to the rim.
  res.picture('popup.png', [486, 486], ornatePanel([486, 486], { plain: true }), { sheet: 'game-3', grain: 1 });
  res.picture('popup_txt_bg.png', [437, 162], well(boxIn([437, 162], 1)), rare);
  res.picture('loading.png', [120, 120], spinner(), file);

  res.picture('gold_empty.png', [230, 230], [coin(115, 114, 112, { emblem: false }), sparkle(50, 42, 44)], rare);
  res.picture('spades_pod_update-21.png', [301, 231], chest(), file);
  res.picture(
    'raybg.png',
    [480, 480],
    [rays(240, 240, 240, '#ffb52e', { count: 14, opacity: 0.48 }), halo(240, 240, 130, '#ffcf5a', 0.5)],
    file,
  );
  res.picture(
    'gold_effect_2.png',
    [256, 256],
    [halo(128, 128, 128, '#ff9d26', 0.3), halo(128, 128, 52, '#ffd75e', 0.4), halo(128, 128, 18, '#fff3c4', 0.7)],
    file,
  );

  // The showers fall behind pale words, so their sparks are small and a little dim.
  const spark = (name, art) => res.picture(name, [32, 32], at(4, 4, art, { scale: 0.75, opacity: 0.8 }), file);
  spark('gold_effect_3.png', coin(16, 16, 15));
  spark('gold_effect_4.png', [halo(16, 16, 16, '#ffd75e', 0.7), star(16, 17, 24, GOLD_LEAF)]);
  spark('gold_effect_5.png', [halo(16, 16, 12, '#ffe9a0'), sparkle(16, 16, 31)]);
}
