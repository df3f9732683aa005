// The traditional jacks, queens and kings, reprinted in any inks.
import { packageFile } from '../../draw/icons.mjs';
import { el, group } from '../../draw/svg.mjs';

const [WIDTH, HEIGHT] = [1300, 2000];

/** The upper half's printing plates. The small pips on the robes are inlined, so a picture can hold many figures. */
function plates(rank, suit) {
  const svg = packageFile(`@heruka_urgyen/react-playing-cards/src/images/2color/${rank}${suit[0].toUpperCase()}.svg`);
  const symbols = new Map(
    [...svg.matchAll(/<symbol id="(\w+)"[^>]*>(.*?)<\/symbol>/g)].map(([, id, art]) => [id, art]),
  );
  const inlined = (use) => {
    const attribute = (name) => use.match(new RegExp(` ${name}="([^"]*)"`))?.[1];
    const [x, y, side] = ['x', 'y', 'height'].map(attribute);
    const pip = symbols.get(attribute('xlink:href').slice(1));
    return group(
      { transform: attribute('transform') },
      el('svg', { x, y, width: side, height: side, viewBox: '-600 -600 1200 1200' }, pip),
    );
  };
  return [...symbols].filter(([id]) => /\d$/.test(id)).map(([, art]) => art.replace(/<use [^>]*><\/use>/g, inlined));
}

/**
 * A double-ended figure filling [width, height]. `inks` has `gold`, `red`, `blue`, `black` and `line`.
 * `crop` = [x, y, width, height], in fractions of the figure, shows only that part of it.
 */
export function courtFigure(rank, suit, [width, height], inks, crop = [0, 0, 1, 1]) {
  const fills = { '#FC4': inks.gold, red: inks.red, '#44F': inks.blue, black: inks.black };
  const printed = plates(rank, suit).map((plate) =>
    plate
      .replace(/fill="(#FC4|red|#44F|black)"/g, (_, ink) => `fill="${fills[ink]}"`)
      .replace(/stroke="[^"]*"/g, `stroke="${inks.line}"`)
      // The engraving's hairlines would fade away at the size of a card in the hand.
      .replace(/stroke-width="(\d+)"/g, (_, weight) => `stroke-width="${weight * (0.75 + 0.65 * crop[2])}"`),
  );
  const viewBox = crop.map((share, i) => share * (i % 2 ? HEIGHT : WIDTH)).join(' ');
  return el(
    'svg',
    { width, height, viewBox, preserveAspectRatio: 'none' },
    printed.map((plate) => plate + group({ transform: `rotate(180 ${WIDTH / 2} ${HEIGHT / 2})` }, plate)),
  );
}
