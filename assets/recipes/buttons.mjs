// The buttons that several screens share.
import { goldGlyph } from '../draw/icons.mjs';
import { GOLD_EDGE, GOLD_LEAF, RAMPS } from '../draw/palette.mjs';
import { fan, videoSign } from '../draw/props.mjs';
import { box, boxIn, enamel, halo, panel, roundKey } from '../draw/surfaces.mjs';
import { at, blurred, circle, path, shadowed, stroke } from '../draw/svg.mjs';
import { goldText } from '../draw/text.mjs';

const COMMON = { sheet: 'common-1' };
const TABLE = { sheet: 'game-1' };
const FILE = { file: true };

function wideButtons(res) {
  const size = [240, 84];
  const ramps = { 'button.png': RAMPS.red, 'green_button.png': RAMPS.green, 'blue_button.png': RAMPS.blue };
  for (const [name, ramp] of Object.entries(ramps)) {
    res.picture(name, size, enamel(boxIn(size, 4, 22), ramp, { rim: 3.5, depth: 4, shine: 0.17 }), COMMON);
  }
}

function roundButtons(res) {
  const key = (name, ramp, face, place) => res.picture(name, [70, 70], roundKey(70, ramp, face), place);
  const gold = (name, size = 38) => goldGlyph(name, 35, 33.5, size);
  const cross = shadowed(path('M25 23.7l20 20m0-20l-20 20', stroke('#fff8e6', 7)), { dy: 1.5, blur: 1 });
  key('close_button.png', RAMPS.red, cross, COMMON);
  key('morvath_exit.png', RAMPS.red, cross, FILE);
  key('back.png', RAMPS.wine, gold('arrow-fat-left'), COMMON);
  key('settings_icon.png', RAMPS.wine, gold('gear-six', 40), COMMON);
  key('tablo_icon.png', RAMPS.wine, gold('ranking'), COMMON);
  key('info_icon.png', RAMPS.wine, goldText('?', 35, 32.5, { size: 42 }), FILE);
  key('achievement_button.png', RAMPS.wine, gold('trophy'), FILE);
  key('exit_icon.png', RAMPS.wine, gold('door-open'), TABLE);
  key('hint_button.png', RAMPS.blue, [halo(35, 29, 24, '#fff2a8', 0.6), gold('lightbulb-filament', 40)], FILE);
  const tricks = fan(
    35,
    31,
    21,
    [
      ['K', 'heart'],
      ['A', 'spade'],
    ],
    30,
  );
  key('preview.png', RAMPS.wine, [tricks, circle(35, 47, 12.5, '#22080e'), goldGlyph('eye', 35, 47, 20)], TABLE);
  key('preview_watch.png', RAMPS.purple, [tricks, videoSign(35, 46, 27)], TABLE);
  res.picture(
    'preview_watch_bg.png',
    [73, 73],
    [
      blurred(circle(36.5, 36.5, 30, stroke('#ffb52e', 5)), 2),
      circle(36.5, 36.5, 32.5, stroke('#ffe27a', 4, { strokeDasharray: '0.1 10.11' })),
    ],
    TABLE,
  );
}

function arrows(res) {
  const chevron = 'M14 80L27 97L14 114';
  const right = [
    panel(box(2, 2, 36, 190, 18), { rim: 2, ramp: RAMPS.wine }),
    shadowed([path(chevron, stroke(GOLD_EDGE, 9)), path(chevron, stroke(GOLD_LEAF, 6.5))], { dy: 1, blur: 1 }),
  ];
  res.picture('arrow_right.png', [40, 197], right, COMMON);
  res.picture('arrow_left.png', [40, 197], at(40, 0, right, { scale: '-1 1' }), COMMON);
  res.picture(
    'double_arrow_right.png',
    [40, 40],
    shadowed(path('M9 10l9 9l-9 9M21 10l9 9l-9 9', stroke('#eaf4ff', 4.5)), { dy: 1, blur: 1 }),
    FILE,
  );
}

export default function buttons(res) {
  wideButtons(res);
  roundButtons(res);
  arrows(res);
  res.picture('video_icon.png', [44, 40], videoSign(22, 19, 40), COMMON);
}
