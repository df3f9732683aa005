// The logo in its shapes, the window's icon, and the walls of the lobby.
import { sparkle } from '../draw/icons.mjs';
import { fan, flourish, jewelSpade } from '../draw/props.mjs';
import { boxIn, halo, mottle, rays, trim } from '../draw/surfaces.mjs';
import { at, blurred, clipped, linear, path, pattern, radial, rect, stroke } from '../draw/svg.mjs';
import { goldText } from '../draw/text.mjs';

/** The name with a spade for its A, 360 by 110. */
function wordmark() {
  const letters = { size: 78, spacing: 0.01 };
  return [
    flourish(112, 100, -100),
    flourish(192, 100, 156),
    goldText('SP', 110, 58, { ...letters, anchor: 'end' }),
    goldText('DES', 194, 58, { ...letters, anchor: 'start' }),
    jewelSpade(152, 52, 88),
    sparkle(128, 32, 22),
    sparkle(337, 33, 16),
  ];
}

/** The name under a royal flush, 400 by 236. */
const crest = () => [
  halo(200, 118, 118, '#d8342c', 0.75),
  fan(
    200,
    76,
    92,
    ['10', 'J', 'Q', 'K', 'A'].map((rank) => [rank, 'spade']),
    17,
    1.5,
  ),
  blurred(rect(50, 146, 300, 62, 20, '#1a060b'), 7),
  at(4, 114, wordmark(), { scale: 1.09 }),
];

function icon() {
  const tile = boxIn([256, 256], 6, 54);
  return [
    tile.inset(1, radial(['#d0353a', '#7d1222', '#3a0812'], [0.5, 0.35, 0.75])),
    clipped(tile.inset(1, '#000'), rays(128, 120, 170, '#ffcf7a', { opacity: 0.4 })),
    trim(tile, 8),
    jewelSpade(128, 122, 168),
    sparkle(86, 78, 44),
  ];
}

const WALL = [720, 720];

// Walls are stretched to any proportions; lozenges are the one figure that never looks stretched.
function quilting() {
  const cushion = path(
    'M30 0L60 30L30 60L0 30Z',
    radial(
      [
        [0, '#ff8a6b', 0.09],
        [0.5, '#ff8a6b', 0.02],
        [1, '#000', 0.22],
      ],
      [0.5, 0.4, 0.6],
    ),
  );
  const tile = [
    [
      [0, 0],
      [-30, -30],
      [30, -30],
      [-30, 30],
      [30, 30],
    ].map(([x, y]) => at(x, y, cushion)),
    path('M0 30L30 0L60 30L30 60Z', stroke('#000', 1.4, { opacity: 0.22 })),
  ];
  return rect(0, 0, ...WALL, 0, pattern(60, 60, tile));
}

const wall = (ramp, ...dressing) => [
  rect(0, 0, ...WALL, 0, radial(ramp, [0.5, 0.36, 0.8])),
  mottle(WALL, '0.02 0.02', [0.06, 0, 0.02], 0.16),
  dressing,
  rect(
    0,
    0,
    ...WALL,
    0,
    radial(
      [
        [0.35, '#0b0204', 0],
        [1, '#0b0204', 0.8],
      ],
      [0.5, 0.42, 0.8],
    ),
  ),
];

export default function brand(res) {
  const file = { file: true };
  res.picture('spades_logo_1.png', [360, 110], wordmark(), file);
  res.picture('spades_title.png', [400, 236], crest(), file);
  res.picture('backgrounds/logo_hori.png', [480, 283], crest(), { ...file, viewBox: [400, 236] });
  res.picture(
    'backgrounds/logo_vert.png',
    [270, 270],
    [
      halo(135, 110, 110, '#d8342c', 0.8),
      fan(
        135,
        96,
        92,
        ['Q', 'K', 'A'].map((rank) => [rank, 'spade']),
        20,
      ),
      at(0, 176, wordmark(), { scale: 0.75 }),
    ],
    file,
  );
  res.picture('icon.png', [256, 256], icon(), { once: '' });

  const lamp = halo(360, 250, 340, '#ff7a3c', 0.16);
  res.picture('backgrounds/mainmenubg.jpg', WALL, wall(['#6a1626', '#3f0c18', '#1e060c'], quilting(), lamp), {
    ...file,
    grain: 2,
  });
  res.picture('backgrounds/redbg.jpg', WALL, wall(['#47101c', '#320b14', '#1e060c']), { ...file, grain: 3 });
}
