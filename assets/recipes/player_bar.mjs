// The bar along the foot of the lobby's screens, and what shows a player's avatar, level and coins anywhere.
import { star } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, RAMPS } from '../draw/palette.mjs';
import { coin } from '../draw/props.mjs';
import { box, mottle, panel } from '../draw/surfaces.mjs';
import { circle, clipped, ellipse, innerShadowed, linear, radial, rect, shadowed, stroke } from '../draw/svg.mjs';

function woodenBar(size) {
  const [width, height] = size;
  return [
    rect(0, 0, width, height, 0, linear(['#42241a', '#29140e', '#140907'])),
    mottle(size, '0.005 0.3', [0.05, 0.02, 0.01], 0.75),
    rect(
      0,
      5,
      width,
      12,
      0,
      linear([
        [0, '#000', 0.65],
        [1, '#000', 0],
      ]),
    ),
    rect(0, 0, width, 6, 0, GOLD_EDGE),
    rect(0, 0.6, width, 4.4, 0, BRASS),
  ];
}

// The level's number stands a little left of the picture's middle, and so does the rosette.
function levelBadge() {
  const [x, y] = [45.5, 48.5];
  return [
    shadowed(
      star(
        x,
        y,
        75,
        { fill: BRASS, stroke: GOLD_EDGE, strokeWidth: 1.3, strokeLinejoin: 'round' },
        { points: 12, inner: 0.82 },
      ),
      { dy: 2, blur: 1.6, opacity: 0.7 },
    ),
    circle(x, y, 30.5, { fill: linear(RAMPS.gold), stroke: '#8d5613', strokeWidth: 0.8 }),
    innerShadowed(circle(x, y, 27, radial(RAMPS.blue, [0.5, 0.15, 0.85])), { dy: 1.2, blur: 1.4 }),
    clipped(circle(x, y, 25.5, '#000'), ellipse(x, y - 20, 32, 19, { fill: '#fff', opacity: 0.12 })),
  ];
}

export default function playerBar(res) {
  const common = { sheet: 'common-1' };
  res.picture('button_panel.png', [580, 130], woodenBar([580, 130]), common);
  res.picture('profile_bet.png', [190, 46.5], panel(box(1, 1, 188, 41, 20), { ramp: RAMPS.night, rim: 2 }), common);
  res.picture(
    'xp_progress_bg.png',
    [155, 5],
    rect(0.3, 0.3, 154.4, 4.4, 2.2, { fill: '#080304', stroke: '#8a6238', strokeWidth: 0.6 }),
    common,
  );
  res.picture(
    'xp_progress_green.png',
    [155, 5],
    rect(0, 0, 155, 5, 2.5, linear(['#c8ff8a', '#4fc431', '#2b8f22'])),
    common,
  );
  res.picture('level_icon.png', [200, 200], levelBadge(), { ...common, viewBox: [100, 100] });
  // The margin keeps the coin clear of a balance of seven digits.
  res.picture('gold.png', [64, 64], coin(32, 32, 28), common);

  res.picture('avatar_circle_mask.png', [160, 160], circle(80, 80, 79.5, '#fff'), common);
  // A computer player's frame. As in every frame, the avatar's disc lies a little above the middle.
  res.picture(
    'profile-icon_.png',
    [90, 90],
    [
      shadowed(circle(45, 43.1, 42.5, GOLD_EDGE), { dy: 1.5, blur: 1 }),
      circle(45, 43.1, 40, { ...stroke(BRASS, 3.6), fill: '#1d0c10' }),
    ],
    common,
  );
}
