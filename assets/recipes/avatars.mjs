// The 33 avatars, in the order of the computer players' names.
import { darken, lighten } from '../draw/palette.mjs';
import { halo, rays } from '../draw/surfaces.mjs';
import { at, radial, rect, shadowed } from '../draw/svg.mjs';
import { portrait } from './people/portrait.mjs';

// Name, backdrop, skin, hair or headwear, hair colour, clothing, its colour, and whatever else sets the face apart.
const PEOPLE = [
  ['James', '#3f86c9', 'fair', 'shortFlat', 'brown', 'blazerAndShirt', '#27344f'],
  ['Maria', '#e3a23a', 'tan', 'curvy', 'dark', 'shirtScoopNeck', '#c62f45', { eyes: 'happy' }],
  ['Daniel', '#2e9c8b', 'fair', 'shortWaved', 'dark', 'collarAndSweater', '#b8323c', { beard: 'beardLight' }],
  ['Aisha', '#e8a98c', 'brown', 'hijab', 'black', 'shirtCrewNeck', '#1d7f83', { mouth: 'twinkle' }],
  ['Walter', '#8a6b45', 'pale', 'sides', 'grey', 'collarAndSweater', '#3f6b47',
    { beard: 'moustacheMagnum', glasses: 'round' }],
  ['Emma', '#6d7fd6', 'pale', 'straight02', 'blond', 'shirtVNeck', '#f4f0e8'],
  ['Marcus', '#e07b39', 'deep', 'theCaesar', 'black', 'blazerAndSweater', '#222a38', { beard: 'beardLight' }],
  ['Mei', '#e5708a', 'fair', 'bob', 'black', 'collarAndSweater', '#f6e2b0', { mouth: 'default' }],
  ['Carlos', '#c9463d', 'olive', 'shortCurly', 'black', 'shirtVNeck', '#f3ead8', { beard: 'moustacheFancy' }],
  ['Olivia', '#4aa564', 'fair', 'bun', 'auburn', 'blazerAndShirt', '#2d3142', { glasses: 'prescription02' }],
  ['Raj', '#4464ad', 'olive', 'turban', 'black', 'blazerAndShirt', '#2d3142', { beard: 'beardMedium', hat: '#f09a28' }],
  ['Grace', '#f0c248', 'deep', 'fro', 'black', 'shirtScoopNeck', '#7a3fb0'],
  ['Henry', '#5f9c9f', 'pale', 'hat', 'grey', 'blazerAndSweater', '#4a3b31', { beard: 'beardMedium', hat: '#4a3426' }],
  ['Sofia', '#3cb0c9', 'tan', 'frida', 'black', 'shirtScoopNeck', '#e2475b', { mouth: 'twinkle' }],
  ['Kenji', '#8fb04a', 'fair', 'shaggy', 'black', 'hoodie', '#35507a', { mouth: 'default', eyebrows: 'default' }],
  ['Nora', '#a5558f', 'pale', 'miaWallace', 'grey', 'collarAndSweater', '#2f7f86', { glasses: 'prescription01' }],
  ['Omar', '#d2a565', 'olive', 'shortRound', 'black', 'shirtCrewNeck', '#246b52', { beard: 'beardMedium' }],
  ['Ruby', '#23806f', 'pale', 'bigHair', 'red', 'shirtVNeck', '#f2c14e', { eyes: 'wink' }],
  ['Victor', '#8d2f47', 'tan', 'theCaesarAndSidePart', 'grey', 'blazerAndShirt', '#1d1d24',
    { glasses: 'wayfarers', mouth: 'twinkle' }],
  ['Priya', '#f08c4a', 'olive', 'straightAndStrand', 'black', 'shirtScoopNeck', '#c2187a'],
  ['Leo', '#8760c9', 'fair', 'frizzle', 'blond', 'hoodie', '#e8663c',
    { eyes: 'wink', eyebrows: 'raisedExcitedNatural' }],
  ['Hannah', '#7fb9e0', 'pale', 'longButNotTooLong', 'brown', 'overall', '#2d5e9e', { eyes: 'happy' }],
  ['Samuel', '#5aa582', 'deep', 'shortCurly', 'white', 'collarAndSweater', '#c98a2b',
    { beard: 'beardLight', glasses: 'prescription02' }],
  ['Clara', '#3f8fa8', 'fair', 'curly', 'blond', 'shirtCrewNeck', '#f2e6d0', { mouth: 'twinkle' }],
  ['Diego', '#f0b73e', 'tan', 'shaggyMullet', 'dark', 'shirtVNeck', '#1f7fb5',
    { beard: 'beardLight', glasses: 'sunglasses' }],
  ['Zoe', '#41477f', 'fair', 'shavedSides', 'pink', 'shirtCrewNeck', '#23232b', { eyebrows: 'upDownNatural' }],
  ['Arthur', '#35618a', 'pale', 'shortWaved', 'white', 'blazerAndSweater', '#3b2f3f',
    { beard: 'beardMajestic', eyes: 'happy' }],
  ['Leyla', '#9c86dc', 'tan', 'straight01', 'dark', 'blazerAndSweater', '#30364a', { mouth: 'twinkle' }],
  ['Oscar', '#527d3c', 'pale', 'winterHat1', 'red', 'overall', '#8a4a2a', { beard: 'beardMajestic', hat: '#b5342f' }],
  ['Naomi', '#e8838f', 'brown', 'dreads', 'black', 'shirtVNeck', '#f4c542', { eyes: 'happy' }],
  ['Felix', '#4fb6b2', 'brown', 'dreads02', 'dark', 'shirtCrewNeck', '#e24d42', { glasses: 'round' }],
  ['Rose', '#c0648c', 'pale', 'curly', 'white', 'shirtScoopNeck', '#5b4a9e', { glasses: 'round', eyes: 'happy' }],
  ['Ivan', '#73839b', 'fair', 'theCaesar', 'auburn', 'shirtCrewNeck', '#7c1f2b',
    { beard: 'moustacheMagnum', eyebrows: 'flatNatural' }],
];

const JPEG_NAMES = 21;

export default function avatars(res) {
  PEOPLE.forEach(([, backdrop, skin, top, hair, clothing, wears, more], i) => {
    const figure = portrait({ skin, top, hair, clothing, wears, ...more });
    res.picture(i < JPEG_NAMES ? `${i + 1}.jpg` : `${i + 1 - JPEG_NAMES}.png`, [128, 128], [
      rect(0, 0, 280, 280, 0, radial([lighten(backdrop, 0.3), backdrop, darken(backdrop, 0.45)], [0.5, 0.35, 0.75])),
      rays(140, 125, 190, '#fff', { count: 14, opacity: 0.2 }),
      halo(140, 115, 120, '#fff', 0.3),
      shadowed(at(2, 8, figure, { scale: 0.985 }), { dy: 4, blur: 5, opacity: 0.35 }),
    ], { sheet: 'common-2', apart: true, viewBox: [280, 280] });
  });
}
