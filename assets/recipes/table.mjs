// The card table: its rail, the corner panels, the player boxes and the glow of a hint.
import { BRASS, GOLD_EDGE, RAMPS, darken } from '../draw/palette.mjs';
import { box, boxIn, enamel, mottle, neon } from '../draw/surfaces.mjs';
import { blurred, circle, clipped, linear, path, radial, rect, stroke } from '../draw/svg.mjs';

const TABLE = { sheet: 'game-1' };
const FILE = { file: true };
const TEAMS = { red: RAMPS.red, blue: RAMPS.blue, orange: RAMPS.amber, green: RAMPS.green };

/** The padded rail, 702 by 110. It sags in the middle like the row of buttons that stands on it. */
function rail() {
  const curve = (y) => `M-10 ${y - 26}Q351 ${y + 26} 712 ${y - 26}`;
  const line = (y, paint, width, more) => path(curve(y), stroke(paint, width, { strokeLinecap: 'butt', ...more }));
  const band = (top, bottom) => path(`${curve(top)}V${bottom - 26}Q351 ${bottom + 26} -10 ${bottom - 26}Z`, '#000');
  const grain = mottle([702, 110], '0.5 0.5', [0, 0, 0], 0.22);
  const stitches = (y) => line(y, '#d9a866', 1, { strokeDasharray: '5 4', opacity: 0.55 });
  return [
    blurred(line(66, '#000', 74, { opacity: 0.75 }), 3),
    clipped(
      band(30, 100),
      rect(0, 0, 702, 110, 0, '#220d09'),
      blurred([line(66, '#4d2216', 38), line(57, '#7a3f27', 12), line(55, '#b9785026', 4)], 5),
      grain,
      stitches(48),
      stitches(93),
    ),
    line(35, '#5a2c12', 13),
    line(33, '#8a4c22', 5),
    line(41.5, '#1b0a05', 1.5),
    line(29, GOLD_EDGE, 5),
    line(29, '#d9a441', 3.2),
    line(28.3, '#fff0b0', 1),
  ];
}

/** A corner panel, with a lighter band of `header` points behind its caption. */
function cornerPanel(size, header) {
  const shape = box(0.8, 0.8, size[0] - 1.6, size[1] - 1.6, 9);
  return [
    shape.inset(
      0,
      linear([
        [0, '#0d0507', 0.95],
        [1, '#14070a', 0.92],
      ]),
    ),
    header > 0 &&
      rect(
        10,
        header,
        size[0] - 20,
        1,
        0,
        linear(
          [
            [0, '#e2ae48', 0],
            [0.5, '#e2ae48', 0.6],
            [1, '#e2ae48', 0],
          ],
          [0, 0, 1, 0],
        ),
      ),
    shape.inset(0, stroke(BRASS, 1.4)),
  ].filter(Boolean);
}

function playerBoxes(res) {
  // The same picture is laid over a waiting player's box to dim it, so it lets half the light through.
  const shape = box(1, 1, 92, 168, 13);
  res.picture(
    'profile_bg.png',
    [94, 170],
    [shape.inset(0, { fill: '#0d0406', opacity: 0.5 }), shape.inset(0, stroke('#d9a441', 1.3, { opacity: 0.7 }))],
    TABLE,
  );
  res.picture('profile_bg_light.png', [109, 188], neon(box(7.5, 9, 94, 170, 14), '#ffc22e', 2.6), TABLE);
  res.picture('avatar_ustu_karartma.png', [90, 90], circle(45, 43.1, 38, { fill: '#0d0406', opacity: 0.12 }), TABLE);
  for (const [team, ramp] of Object.entries(TEAMS)) {
    res.picture(
      `profile_score_${team}.png`,
      [88, 40],
      enamel(box(3, 4, 82, 32, 12), ramp, { rim: 1.6, shine: 0.15 }),
      FILE,
    );
    const deep = ramp.map((colour) => darken(colour, 0.42));
    res.picture(
      `score_${team}_team.png`,
      [55, 28],
      boxIn([55, 28], 1.5, 7).inset(0, { fill: linear(deep), stroke: linear([ramp[0], ramp[2]]), strokeWidth: 1.2 }),
      FILE,
    );
  }
}

export default function table(res) {
  res.picture('under_panel.png', [702, 110], rail(), TABLE);
  res.picture(
    'background_shadow.png',
    [135, 240],
    rect(
      0,
      0,
      135,
      240,
      0,
      radial(
        [
          [0.55, '#000', 0],
          [1, '#000', 0.4],
        ],
        [0.5, 0.4, 0.8],
      ),
    ),
    TABLE,
  );
  res.picture('layer_score_bg.png', [125, 76], cornerPanel([125, 76], 29), TABLE);
  res.picture('layer_bid_bg.png', [125, 63], cornerPanel([125, 63], 29), TABLE);
  res.picture('score_back.png', [125, 70], cornerPanel([125, 70], 0), FILE);
  playerBoxes(res);

  res.picture('oto_hint_glow.png', [201, 289], neon(box(9.5, 9.5, 182, 270, 15), '#ffc22e', 3.6), FILE);
  res.picture(
    'maca_anim_shadow.png',
    [100, 95],
    circle(
      50,
      47.5,
      47.5,
      radial([
        [0.3, '#000', 0.7],
        [1, '#000', 0],
      ]),
    ),
    { sheet: 'game-3' },
  );
  res.picture(
    'card_preview_panel.png',
    [234, 184],
    rect(0, 0, 234, 184, 0, radial(['#2c1218', '#1a0a0e', '#0e0507'], [0.5, 0.5, 0.6])),
    { sheet: 'game-3', grain: 1 },
  );
}
