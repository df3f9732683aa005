// The main menu's three tiles with their captions, and the tabs at its sides.
import { emoji, sparkle } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, RAMPS } from '../draw/palette.mjs';
import { chipPile, coin, coinPile, fan, jewelSpade, playingCard, videoSign } from '../draw/props.mjs';
import { box, boxIn, enamel, halo, panel, rays, roundKey, trim } from '../draw/surfaces.mjs';
import {
  at,
  blurred,
  circle,
  clipped,
  ellipse,
  innerShadowed,
  linear,
  radial,
  rect,
  shadowed,
  stroke,
} from '../draw/svg.mjs';
import { text } from '../draw/text.mjs';
import { miniatureWheel } from './wheel/face.mjs';

const MAIN = { sheet: 'main' };
const TILE = [234, 165];

/** A hand of aces on a round of felt, over the plate that takes the caption. */
function playButton() {
  const aces = ['diamond', 'club', 'heart', 'spade'];
  return [
    halo(180, 150, 150, '#ffb347', 0.55),
    shadowed(circle(180, 146, 130, GOLD_EDGE), { dy: 4, blur: 5, opacity: 0.7 }),
    innerShadowed(circle(180, 146, 124, radial(['#2fa85a', '#12703a', '#083d22'], [0.5, 0.4, 0.6])), { blur: 7 }),
    rays(180, 146, 122, '#d9ffb0', { count: 20, opacity: 0.4 }),
    circle(180, 146, 126, stroke(BRASS, 7)),
    circle(180, 146, 116, stroke('#f7cf5c', 1, { opacity: 0.5 })),
    fan(
      180,
      114,
      88,
      aces.map((name) => ['A', name]),
      21,
      1.2,
    ),
    chipPile(72, 222, 29, 6, '#c4262e'),
    chipPile(110, 232, 27, 4, '#23252e'),
    coinPile(288, 222, 29, 6),
    coinPile(250, 232, 27, 4),
    jewelSpade(180, 181, 84),
    enamel(box(30, 222, 300, 74, 37), RAMPS.green, { rim: 5, depth: 8, shine: 0.2 }),
    sparkle(156, 162, 24),
    sparkle(308, 174, 24),
    sparkle(62, 230, 20),
  ];
}

/** A lit scene over a dark band for the caption. */
function tile(ramp, scene) {
  const shape = boxIn(TILE, 4, 20);
  return [
    panel(shape, { depth: 4 }),
    clipped(
      shape.inset(2, '#000'),
      rect(0, 0, 234, 114, 0, radial(ramp, [0.5, 0.55, 0.75])),
      rays(117, 72, 150, '#fff', { count: 18, opacity: 0.22 }),
      scene,
      shadowed(rect(0, 112, 234, 56, 0, linear(['#3a0f19', '#1a060b'])), { dy: -2, blur: 3, opacity: 0.6 }),
      rect(0, 111, 234, 2.4, 0, BRASS),
    ),
    trim(shape, 4),
  ];
}

const cardTable = () => [
  blurred(ellipse(117, 102, 96, 18, { fill: '#000', opacity: 0.6 }), 5),
  ellipse(117, 78, 98, 38, '#2a1208'),
  ellipse(117, 70, 98, 38, { fill: linear(['#9a5a2c', '#5a2c12']), stroke: '#2a1208' }),
  innerShadowed(ellipse(117, 68, 85, 29, radial(['#43c06c', '#14753c']))),
  ellipse(117, 68, 85, 29, stroke(BRASS, 2)),
  chipPile(60, 76, 15, 5, '#c4262e'),
  chipPile(78, 86, 14, 2, '#23252e'),
  chipPile(175, 76, 15, 6, '#1f5fb0'),
  chipPile(157, 86, 14, 3, '#c4262e'),
  playingCard(101, 50, 42, null, -16),
  playingCard(130, 48, 42, ['A', 'spade'], 12),
];

const freeCoins = () => [
  halo(117, 70, 80, '#ffd75e', 0.7),
  coinPile(66, 104, 23, 8),
  coinPile(168, 104, 23, 10),
  coinPile(38, 113, 22, 4),
  coinPile(198, 113, 22, 5),
  at(117, 56, videoSign(0, 0, 80), { rotate: -7 }),
  coin(86, 98, 17),
  coin(146, 97, 19),
  coin(116, 104, 15),
  sparkle(186, 32, 22),
  sparkle(48, 44, 18),
  sparkle(160, 84, 14),
];

// Each caption is shown at a fixed height or width; the canvases differ so that the letters come out alike.
// The names end in the language's code: 1 English, 2 Turkish.
function captions(res) {
  const caption = (name, words, size, style) =>
    res.picture(
      name,
      size,
      shadowed(text(words, size[0] / 2, size[1] / 2, { spacing: 0.03, maxWidth: size[0] - 8, ...style }), {
        dy: 1,
        blur: 0.7,
      }),
      MAIN,
    );
  const onTile = { size: 22, fill: linear(['#fffbe0', '#ffd868']) };
  const onPlate = { size: 36, fill: linear(['#ffffff', '#eaffd9']), edge: '#0b4a1e', edgeWidth: 1.8, spacing: 0 };
  caption('select_tables_text_1.png', 'TABLES', [200, 24], onTile);
  caption('select_tables_text_2.png', 'MASALAR', [200, 24], onTile);
  caption('free_gold_text_1.png', 'WATCH & EARN', [200, 33], onTile);
  caption('free_gold_text_2.png', 'İZLE KAZAN', [200, 28], onTile);
  caption('play_now_text_1.png', 'PLAY NOW', [180, 48], onPlate);
  caption('play_now_text_2.png', 'HEMEN OYNA', [180, 48], onPlate);
}

export default function mainMenu(res) {
  res.picture('play_button.png', [360, 324], playButton(), { file: true });
  res.picture('select_table.png', TILE, tile(['#3f9be0', '#1c559e', '#0f2a5a'], cardTable()), MAIN);
  res.picture('free_gold.png', TILE, tile(['#b565e0', '#6c2aa0', '#351058'], freeCoins()), MAIN);
  captions(res);

  // The two tabs grow out of the screen's edges. Their feet are clear, because on a tall phone the tiles reach them.
  res.picture(
    'wheel_icon.png',
    [80, 73.5],
    [enamel(box(-40, 7, 112, 53, 26.5), RAMPS.wine), shadowed(miniatureWheel(38, 33.5, 21.5))],
    MAIN,
  );
  res.picture(
    'market_icon.png',
    [80, 65],
    [enamel(box(8, 0.5, 112, 53, 26.5), RAMPS.wine), shadowed(emoji('shopping-bags', 43, 26.5, 39))],
    MAIN,
  );
  res.picture('wheel_button_notif.png', [40, 40], at(4, 4.5, roundKey(32, RAMPS.red, '')), MAIN);
  res.picture(
    'gift_icon.png',
    [90, 90],
    [halo(45, 47, 43, '#ffc83d', 0.55), shadowed(emoji('wrapped-gift', 45, 45, 74)), sparkle(76, 20, 18)],
    MAIN,
  );
}
