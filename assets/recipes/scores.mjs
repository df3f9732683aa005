// The score list, whose rows are tinted in the colour of each column's side, and the result screens' backdrops.
import { sparkle } from '../draw/icons.mjs';
import { BRASS, mix } from '../draw/palette.mjs';
import { fan } from '../draw/props.mjs';
import { halo } from '../draw/surfaces.mjs';
import { group, linear, polar, rect, times } from '../draw/svg.mjs';

const [RED, BLUE, ORANGE, GREEN] = ['#c0263a', '#2468c4', '#d9761a', '#259a48'];

// The columns right of the titles, as [left, width, colour, strength of the tint].
const COLUMNS = {
  '': [
    [135, 140, RED, 0.2],
    [275, 62.5, RED, 0.4],
    [337.5, 140, BLUE, 0.2],
    [477.5, 62.5, BLUE, 0.4],
  ],
  single_: [BLUE, ORANGE, GREEN, RED].map((colour, i) => [135 + 100 * i, i < 3 ? 100 : 105, colour, 0.24]),
};

const row = (columns, height, base, boost = 1) => [
  rect(0, 0, 540, height, 0, base),
  columns.map(
    ([x, width, colour, strength]) =>
      rect(x, 0, width, height, 0, mix(base, colour, strength * boost)) + rect(x, 0, 1, height, 0, '#00000070'),
  ),
  rect(0, 0, 540, 1, 0, '#ffffff10'),
];

/** A pool of light with glints about its edge, behind a result's animation. */
function aura(outer, inner, glint) {
  const glints = times(14, (i) =>
    group(
      { opacity: 0.35 + (i % 3) * 0.25 },
      sparkle(...polar(150, 150, 104 + ((i * 37) % 28), i * 17.5 - 114), 4 + ((i * 5) % 7), glint),
    ),
  );
  return [halo(150, 150, 150, outer, 0.7), halo(150, 150, 95, inner, 0.55), glints];
}

export default function scores(res) {
  const file = { file: true };
  for (const [prefix, columns] of Object.entries(COLUMNS)) {
    res.picture(`${prefix}satir_1.png`, [540, 52], row(columns, 52, '#1f1114'), file);
    res.picture(`${prefix}satir_2.png`, [540, 52], row(columns, 52, '#120a0c', 0.85), file);
    res.picture(
      `${prefix}satir_avatar.png`,
      [540, 90],
      [
        row(columns, 90, '#2a1016', 1.6),
        rect(
          0,
          0,
          540,
          90,
          0,
          linear([
            [0, '#000', 0.1],
            [1, '#000', 0.4],
          ]),
        ),
        rect(0, 0, 540, 2, 0, BRASS),
        rect(0, 87.5, 540, 2.5, 0, BRASS),
      ],
      file,
    );
  }
  const common = { sheet: 'common-1' };
  res.picture(
    'name_panel.png',
    [273, 22],
    [rect(0, 0, 273, 22, 0, linear(['#33200f', '#160c06'])), rect(0, 0, 273, 1, 0, '#a8783080')],
    common,
  );
  res.picture(
    'round_icon.png',
    [80, 45],
    fan(
      40,
      21,
      25,
      [
        ['Q', 'club'],
        ['K', 'heart'],
        ['A', 'spade'],
      ],
      22,
      1.6,
    ),
    common,
  );

  const backdrop = { viewBox: [300, 300], grain: 1 };
  res.picture('win_panel.png', [400, 400], aura('#b3261e', '#ffb52e', '#ffe9a0'), { sheet: 'win', ...backdrop });
  res.picture('lose_panel.png', [400, 400], aura('#1d2f5c', '#4a6aa8', '#9db4dc'), { sheet: 'lose', ...backdrop });
}
