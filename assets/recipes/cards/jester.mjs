import { suit } from '../../draw/icons.mjs';
import { GOLD_LEAF, darken, lighten } from '../../draw/palette.mjs';
import { bead, edged, mirrored } from '../../draw/regalia.mjs';
import { at, circle, ellipse, group, linear, path, radial, stroke, times } from '../../draw/svg.mjs';

const LINE = '#2a1620';

/** The two jokers' colours: the big one is in full motley, the little one in black and blue. */
export const JOKERS = {
  big: { first: '#d11f2e', second: '#6a2aa8', trim: '#f7c948', ink: '#ae0300' },
  little: { first: '#2b66b8', second: '#2a2b38', trim: '#d5dde8', ink: '#040303' },
};

/** A jester's head, cap and collar, 100 wide and 130 high round the origin. The big joker laughs, the little one winks. */
export function jester(kind) {
  const { first, second, trim } = JOKERS[kind];
  const cloth = (colour) => edged(linear([lighten(colour, 0.25), darken(colour, 0.2)]), 1.1, LINE);
  const bell = (x, y, radius = 4.2) => at(x, y, bead(radius, trim));
  const horn = (colour) =>
    path('M2 -14C6 -42 40 -54 44 -17C36 -30 25 -25 21 -6Z', cloth(colour)) +
    path('M12 -24C17 -37 29 -41 36 -32', stroke('#fff', 1.3, { opacity: 0.45 })) +
    bell(44, -14);
  const collar = [-2, 2, -1, 1, 0].map((i) =>
    at(
      0,
      18,
      [
        path('M-9 4Q-14 22 0 38Q14 22 9 4Z', cloth(i % 2 ? second : first)),
        suit('spade', 0, 24, 7, trim),
        bell(0, 41, 3.6),
      ],
      { rotate: i * 33 },
    ),
  );
  const openEye =
    ellipse(0, 0, 4, 3.2, edged('#fff', 0.9, LINE)) + circle(0.4, 0, 2.1, LINE) + circle(1.1, -0.8, 0.7, '#fff');
  const mouth =
    kind === 'big'
      ? path('M-12 15Q0 20 12 15Q9 28 0 28Q-9 28 -12 15Z', edged('#7d1020', 1.3, '#c41f30')) +
        path('M-10 16.6Q0 20.6 10 16.6L8.6 20.4Q0 23.6 -8.6 20.4Z', '#fff')
      : path('M-10 18Q1 27 12 15Q2 22 -10 18Z', edged('#c41f30', 1.8, '#b01a2a'));
  return group(
    {},
    collar,
    mirrored(ellipse(20, 7, 3.4, 5.5, edged('#f6c9a4', 1, LINE))),
    path(
      'M-20 -12H20V8C20 22 8 34 0 34C-8 34 -20 22 -20 8Z',
      edged(radial(['#fff6ec', '#f6cfae'], [0.5, 0.45, 0.7]), 1.1, LINE),
    ),
    mirrored([
      circle(13, 12, 4.4, { fill: '#f0606a', opacity: 0.45 }),
      path('M9 -5L11.2 3L9 12L6.8 3Z', first),
      path('M4 -3.5Q9 -8 15 -3', stroke(LINE, 1.3)),
    ]),
    at(-9, 3, openEye),
    kind === 'big' ? at(9, 3, openEye) : path('M4.5 4Q9 0 13.5 4', stroke(LINE, 1.7)),
    circle(0, 11, 3.3, radial(['#ff8f86', '#cf2230'], [0.4, 0.3, 0.7])),
    mouth,
    path('M-13 -12C-16 -38 -6 -58 15 -58C6 -48 13 -32 13 -12Z', cloth(kind === 'big' ? '#1f9a5d' : '#8894a8')),
    bell(17, -58),
    horn(second),
    group({ transform: 'scale(-1 1)' }, horn(first)),
    path('M-22 -5Q0 -14 22 -5L23 -13Q0 -23 -23 -13Z', edged(kind === 'big' ? GOLD_LEAF : trim, 1.1, LINE)),
    times(5, (i) => suit('diamond', (i - 2) * 8.5, -13.8 + (i - 2) ** 2 * 0.7, 5.5, i % 2 ? second : first)),
  );
}
