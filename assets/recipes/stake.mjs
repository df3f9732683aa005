// The stake screen, and the sliders that it shares with the options.
import { goldGlyph } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, RAMPS } from '../draw/palette.mjs';
import { chipPile, fan, flourish } from '../draw/props.mjs';
import { box, boxIn, enamel, panel, raisedKey, trim, well } from '../draw/surfaces.mjs';
import { clipped, group, linear, path, rect, shadowed, stroke, times } from '../draw/svg.mjs';

const BET = { sheet: 'bet' };
const FILE = { file: true };

/** A board with a rule on either side of the title that stands `titleY` below its top. */
function section(size, titleY) {
  const middle = size[0] / 2;
  return [
    panel(boxIn(size, 2, 20), { ramp: ['#3a0f19', '#1f080e', '#150509'], rim: 2.5, depth: 2 }),
    group({ opacity: 0.75 }, flourish(middle - 112, titleY, -115), flourish(middle + 112, titleY, 115)),
  ];
}

const groove = (shape) => well(shape, ['#050203', '#1d0c10']) + trim(shape, 2);
const filling = (shape, ramp) => [
  shape.inset(4, linear(ramp)),
  clipped(
    shape.inset(5.5, '#000'),
    rect(shape.x, shape.y, shape.width, shape.height * 0.46, 0, { fill: '#fff', opacity: 0.3 }),
  ),
];

/** A fader's knob, drawn 80 by 62. */
const knob = () => [
  shadowed(rect(6, 4, 68, 51, 17, { fill: BRASS, stroke: GOLD_EDGE, strokeWidth: 1.5 }), {
    dy: 2.5,
    blur: 2,
    opacity: 0.7,
  }),
  rect(12, 9, 56, 41, 12, { fill: linear(RAMPS.gold), stroke: '#a8650e', strokeWidth: 1 }),
  times(3, (i) => path(`M${28 + i * 12} 20v19`, stroke('#8a4d08', 4))),
];

// A slider is scaled to shapes from 100 by 35 to 860 by 20, and its knob with its height. The clear margin above and
// below the track keeps it slim, and the second knob is so large because it rides the flattest slider.
function sliders(res) {
  const track = box(1, 27, 430, 30, 15);
  res.picture('room_bet_bar.png', [432, 84], groove(track), FILE);
  res.picture('room_bet_bar3.png', [432, 84], filling(track, ['#ffd75e', '#f09a1e', '#c4640c']), FILE);
  res.picture('room_bet_bar2.png', [76, 60], knob(), { ...FILE, viewBox: [80, 62] });
  res.picture('room_bet_bar5.png', [174, 135], knob(), { ...FILE, viewBox: [80, 62] });

  // The frames of the same names are the experience bar of the result screens.
  const bar = box(1, 1, 398, 28, 14);
  res.picture('room_bet_bar.png', [400, 30], groove(bar), { sheet: ['win', 'lose'] });
  res.picture('room_bet_bar3.png', [400, 30], filling(bar, ['#9be85a', '#43b02f', '#22801e']), {
    sheet: ['win', 'lose'],
  });
}

export default function stake(res) {
  res.picture('room_bet_bg.png', [513, 280], section([513, 270], 31), BET);
  res.picture('room_score_bg.png', [513, 200], section([513, 200], 20), BET);
  res.picture('room_bet_panel.png', [432, 78], well(boxIn([432, 78], 1, 20)), BET);
  const target = box(5, 8, 100, 86);
  res.picture('room_score_button1.png', [110, 110], raisedKey(target, RAMPS.wine, 7), BET);
  res.picture('room_score_button2.png', [110, 110], raisedKey(target, ['#fff0a8', '#fbd25a', '#eeb035'], 7), BET);
  res.picture(
    'play_icon.png',
    [135, 135],
    [
      fan(
        66,
        60,
        60,
        [
          ['K', 'heart'],
          ['A', 'spade'],
        ],
        26,
      ),
      shadowed([chipPile(40, 116, 23, 4, '#c4262e'), chipPile(78, 120, 22, 2, '#23252e')]),
    ],
    BET,
  );

  res.picture('active_button.png', [351, 50], enamel(boxIn([351, 50]), RAMPS.amber), FILE);
  res.picture('passive_button.png', [351, 50], panel(boxIn([351, 50]), { ramp: RAMPS.night }), FILE);
  res.picture('double.png', [35, 35], goldGlyph('users', 17.5, 17, 31), FILE);
  res.picture('single.png', [35, 35], goldGlyph('user', 17.5, 17, 31), FILE);
  sliders(res);
}
