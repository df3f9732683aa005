// The controls of the options and the grid of the profile's statistics.
import { glyph, goldGlyph } from '../draw/icons.mjs';
import { BRASS, RAMPS, SILVER } from '../draw/palette.mjs';
import { box, boxIn, enamel, panel, trim, well } from '../draw/surfaces.mjs';
import { circle, glowing, linear, radial, rect } from '../draw/svg.mjs';

const FILE = { file: true };
const DULL_BRASS = linear(['#9a7440', '#5a3c1c']);

function toggle(on) {
  const track = box(2, 3, 116, 43, 21.5);
  const knob = box(on ? 62 : 6, 6.5, 52, 36, 18);
  return [
    well(track, on ? ['#0f5a26', '#2fa84f'] : ['#0d0608', '#2a1a1e']),
    trim(track, 2, on ? BRASS : DULL_BRASS),
    glyph(on ? 'check' : 'x', on ? 35 : 86, 24.5, on ? 24 : 19, { weight: 'bold', fill: on ? '#eaffd9' : '#8f7672' }),
    enamel(knob, on ? RAMPS.gold : ['#cfc6c0', '#9c918c', '#756a68'], { rim: 1, metal: on ? BRASS : SILVER }),
  ];
}

/** A gold hairline that fades out at both ends. */
const hairline = ([width, height], opacity) => {
  const across = width > height;
  const paint = linear(
    [
      [0, '#e2ae48', 0],
      [0.12, '#e2ae48', opacity],
      [0.88, '#e2ae48', opacity],
      [1, '#e2ae48', 0],
    ],
    across ? [0, 0, 1, 0] : [0, 0, 0, 1],
  );
  return across ? rect(0, 1, width, 1, 0, paint) : rect(1, 0, 1, height, 0, paint);
};

function trumpChoice(res) {
  res.picture(
    'combo_button_trump.png',
    [221, 110],
    [panel(boxIn([221, 110])), goldGlyph('caret-down', 196, 54, 26)],
    FILE,
  );
  res.picture('combo_popup.png', [360, 736], panel(boxIn([360, 736], 1.5, 18), { rim: 3, depth: 1 }), {
    ...FILE,
    grain: 1,
  });
  res.picture('combo_satir_ayrac.png', [300, 3], hairline([300, 3], 0.4), FILE);
  const socket = box(2, 2, 39, 39, 19.5);
  const lamp = glowing(
    circle(21.5, 21.5, 11, radial(['#e2ffb8', '#4fc431', '#1b7d35'], [0.4, 0.3, 0.8])),
    '#6fe04a',
    2.5,
  );
  res.picture('combo_unselected.png', [43, 43], [well(socket), trim(socket, 2.5, DULL_BRASS)], FILE);
  res.picture('combo_selected.png', [43, 43], [well(socket), trim(socket, 2.5), lamp], FILE);
}

function statistics(res) {
  const sheet = { sheet: 'profile' };
  res.picture(
    'statistic_panel.png',
    [270, 80],
    [
      rect(0, 0, 270, 80, 0, linear(['#5c1624', '#2c0a12'])),
      rect(0, 0, 270, 2.5, 0, BRASS),
      rect(0, 78, 270, 2, 0, BRASS),
    ],
    sheet,
  );
  res.picture('statistic_panel_line_1.png', [270, 3], hairline([270, 3], 0.35), sheet);
  res.picture('statistic_panel_line_2.png', [3, 120], hairline([3, 120], 0.25), sheet);
}

export default function options(res) {
  res.picture('option_on.png', [120, 50], toggle(true), FILE);
  res.picture('option_off.png', [120, 50], toggle(false), FILE);
  const choice = boxIn([180, 56], 2);
  res.picture('statistics_button_active.png', [180, 56], enamel(choice, RAMPS.green, { depth: 2, shine: 0.15 }), FILE);
  res.picture(
    'statistics_button_passive.png',
    [180, 56],
    panel(choice, { ramp: ['#33191e', '#1a0b0f'], rim: 1.8, metal: DULL_BRASS, depth: 2 }),
    FILE,
  );
  res.picture(
    'fabrika_ayarlari_button.png',
    [180, 50],
    enamel(boxIn([180, 50], 2), RAMPS.blue, { depth: 2, shine: 0.15 }),
    FILE,
  );
  const field = boxIn([300, 70], 2);
  res.picture(
    'name_box.png',
    [300, 70],
    [well(field), trim(field, 2), glyph('pencil-simple', 281, 52, 15, { fill: '#b9904a' })],
    FILE,
  );
  res.picture('satir_ayrac_ince.png', [510, 3], hairline([510, 3], 0.35), FILE);
  trumpChoice(res);
  statistics(res);
}
