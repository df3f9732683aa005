// The prize wheel's screen. Its buttons are light, because their captions are dark brown.
import { glyph } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, RAMPS } from '../draw/palette.mjs';
import { boxIn, enamel, panel } from '../draw/surfaces.mjs';
import { at, circle, ellipse, glowing, linear, path, radial, shadowed, stroke } from '../draw/svg.mjs';
import { FIELD_RADIUS, HUB_RADIUS, sector, wheelFace } from './wheel/face.mjs';

function pointer() {
  const drop = 'M25 71L7 32A20 20 0 1 1 43 32Z';
  return [
    shadowed(path(drop, { fill: BRASS, stroke: GOLD_EDGE, strokeWidth: 1.5, strokeLinejoin: 'round' }), { blur: 1.5 }),
    path('M25 71L43 32L25 24Z', { fill: '#5e3509', opacity: 0.3 }),
    circle(25, 23.5, 13, { fill: radial(['#ff7a7a', '#c4182a', '#6a0812'], [0.4, 0.3, 0.75]), stroke: GOLD_EDGE }),
    ellipse(22, 17.5, 6, 3.5, { fill: '#fff', opacity: 0.6 }),
  ];
}

/** The light on the winning segment. The wheel's centre is the middle of the picture's lower edge. */
function spotlight() {
  const shape = sector(HUB_RADIUS + 2, FIELD_RADIUS - 2);
  return at(50, FIELD_RADIUS, [
    path(
      shape,
      linear([
        [0, '#ffe9a0', 0.07],
        [1, '#ffe9a0', 0],
      ]),
    ),
    glowing(path(shape, stroke('#fff6cf', 3)), '#ffb52e', 3),
  ]);
}

export default function wheel(res) {
  const sheet = { sheet: 'wheel' };
  res.picture('wheel_bg.png', [486, 486], at(243, 243, wheelFace()), sheet);
  res.picture('wheel_triangle.png', [100, FIELD_RADIUS], spotlight(), sheet);
  res.picture('wheel_arrow.png', [50, 76], pointer(), sheet);
  res.picture('wheel_bttn_bg.png', [340, 90], panel(boxIn([340, 90], 2, 45), { ramp: RAMPS.night }), sheet);

  const size = [320, 70];
  const button = (name, ramp, icon) =>
    res.picture(
      name,
      size,
      [
        enamel(boxIn(size, 1, 35), ramp, { rim: 1.5, depth: 0, shine: 0.4 }),
        glyph(icon, 32, 35, 28, { fill: '#6b3a0c' }),
      ],
      sheet,
    );
  button('wheel_bttn_unpressed.png', ['#ffe98a', '#fbc63c', '#eb9c1e'], 'arrows-clockwise');
  button('wheel_bttn_time.png', ['#f1e4c4', '#dcc79a', '#c2a873'], 'timer');
  button('whee_bttn_adv.png', ['#ffdfa0', '#ffb64d', '#f08f2a'], 'film-slate');
}
