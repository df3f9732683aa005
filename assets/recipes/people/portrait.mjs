import * as avataaars from '@dicebear/avataaars';
import { createAvatar } from '@dicebear/core';
import { group } from '../../draw/svg.mjs';

const SKINS = { pale: '#ffdbbf', fair: '#f5c6a0', tan: '#e3a877', olive: '#d08b5b', brown: '#ae6c3f', deep: '#85532f' };
const HAIR = {
  black: '#251a17',
  dark: '#4a312c',
  brown: '#724133',
  auburn: '#a55728',
  red: '#c4461c',
  blond: '#dcb25f',
  grey: '#a9a6a6',
  white: '#ece7e4',
  pink: '#ee8aa4',
};

/** Head and shoulders on a canvas of 280 square. `top` is the hair or the headwear, which is of the colour `hat`. */
export function portrait({ skin, top, hair, clothing, wears, beard, glasses, hat = wears, ...face }) {
  const { eyes = 'default', mouth = 'smile', eyebrows = 'defaultNatural' } = face;
  const colour = (value) => [value.slice(1)];
  const svg = createAvatar(avataaars, {
    style: ['default'],
    top: [top],
    clothing: [clothing],
    eyes: [eyes],
    mouth: [mouth],
    eyebrows: [eyebrows],
    facialHair: beard ? [beard] : [],
    facialHairProbability: beard ? 100 : 0,
    accessories: glasses ? [glasses] : [],
    accessoriesProbability: glasses ? 100 : 0,
    skinColor: colour(SKINS[skin]),
    hairColor: colour(HAIR[hair]),
    facialHairColor: colour(HAIR[hair]),
    clothesColor: colour(wears),
    hatColor: colour(hat),
    accessoriesColor: colour('#33262a'),
  }).toString();
  return group({ fill: 'none' }, svg.match(/<g mask="url\(#viewboxMask\)">(.*)<\/g><\/svg>$/s)[1]);
}
