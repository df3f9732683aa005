// Each room's felt, on which a match is played, and its tile in the list of rooms.
import { darken } from '../draw/palette.mjs';
import { clipped, define, el, radial, rect, times } from '../draw/svg.mjs';
import { TILE, prop, table } from './rooms/scenery.mjs';
import { ROOMS } from './rooms/themes.mjs';

const LAMPS = { warm: '#ffe9a8', day: '#f4ffe0', cool: '#b8e4ff', rose: '#ffb8c8', fire: '#ffa858' };
const RIMS = { pine: '#b98449', walnut: '#5f341c', black: '#2b262c', silver: '#aab2bd', gold: '#d9a233' };
const FELT = [800, 800];

/** Light multiplies a colour, so the felt grows richer under the lamp where a mix would turn it grey. */
function lit(felt, lamp, strength) {
  const channel = (colour, i) => parseInt(colour.slice(1 + 2 * i, 3 + 2 * i), 16);
  const level = (i) => channel(felt, i) + ((0.3 * channel(felt, i) + 14) * strength * channel(lamp, i)) / 255;
  return `rgb(${times(3, (i) => Math.round(level(i)))})`;
}

/** Only light and cloth, with no shape that would show how it is stretched. */
function feltUnderLamp(felt, lamp, seed) {
  const nap = define(
    'filter',
    { x: 0, y: 0, width: 1, height: 1 },
    el('feTurbulence', { type: 'fractalNoise', baseFrequency: '0.09 0.12', numOctaves: 2, seed }),
    el('feColorMatrix', { values: '0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.1 0 0 0 -0.02' }),
  );
  const light = [
    [0, lit(felt, lamp, 1)],
    [0.22, lit(felt, lamp, 0.72)],
    [0.5, felt],
    [0.76, darken(felt, 0.33)],
    [1, darken(felt, 0.64)],
  ];
  return rect(0, 0, ...FELT, 0, radial(light, [0.5, 0.4, 0.76])) + rect(0, 0, ...FELT, 0, { filter: nap });
}

export default function rooms(res) {
  Object.values(ROOMS).forEach(({ felt, lamp, rim, props, view, centrepiece }, i) => {
    // Deeper than on the tile, so that the cards are the brightest thing on the table.
    const cloth = feltUnderLamp(darken(felt, 0.16), LAMPS[lamp], i);
    res.picture(`roombg${i + 1}.jpg`, FELT, cloth, { once: 'backgrounds', grain: 6 });
    res.picture(
      `backgrounds/smallbg/roombgs${i + 1}.png`,
      TILE,
      clipped(
        rect(0, 0, ...TILE, 10, '#000'),
        view(),
        table(felt, RIMS[rim]),
        props.map(([name, x, size]) => prop(name, x, 119, size)),
        centrepiece?.(),
        rect(
          0,
          0,
          ...TILE,
          0,
          radial(
            [
              [0.6, '#12060a', 0],
              [1, '#12060a', 0.5],
            ],
            [0.5, 0.42, 0.75],
          ),
        ),
      ),
      { file: true },
    );
  });
}
