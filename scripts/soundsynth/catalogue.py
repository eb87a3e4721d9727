"""Every sound file the game loads, what it is, how loud it is and how it is made."""

from soundsynth import effects as fx
from soundsynth import music, voice
from soundsynth.tracks import TRACKS

# Loudness (dB RMS of the loudest tenth of a second) and peak ceiling (dB) of each kind;
# music sits well under the effects it plays beneath.
LOUD = (-9, -1.5)
MID = (-12, -1.5)
MENU = (-14, -2)
SOFT = (-18, -3)
MUSIC = (-17, -4)


def _laugh(f0, count, beat, sound, **kw):
    return lambda s, _: voice.laugh(s, f0, count, beat, sound, **kw)


def _pain(length, f0_from, f0_to, sound, grit=0):
    return lambda s, _: voice.cry(s, length, f0_from, f0_to, sound, grit=grit)


def _plain(make):
    return lambda s, _: make(s)


def _track(track):
    return lambda s, _: music.render(s, track)


SOUNDS = [
    ("game/01", "menu: the strip slides to the level select (whoosh and click)", MENU,
     _plain(fx.strip_slide)),
    ("game/02", "level 2: the gate grinds open", MID, _plain(fx.gate)),
    ("madde/01", "key card picked up (rising blips)", MENU, _plain(fx.bonus)),
    ("madde/02", "rifle reload (two metal clicks)", MID, _plain(fx.reload)),
    ("madde/05", "explosion", LOUD, _plain(fx.explosion)),
    ("madde/07", "lost: falling jingle", MENU, _plain(fx.lose_jingle)),
    ("madde/09", "won: fanfare jingle", MENU, _plain(fx.win_jingle)),
    ("madde/13", "cannon shot", LOUD, _plain(fx.cannon)),
    ("madde/14", "jump", SOFT, _plain(fx.jump)),
    ("madde/16", "door slides open", MID, _plain(fx.door)),
    ("madde/17", "switch click of the shoot button in the dark", SOFT, _plain(fx.switch_click)),
    ("madde/18", "menu: back, and every level request (two-tone blip)", MENU, _plain(fx.menu_back)),
    ("madde/21", "drum roll of a panel dropping in, closed by a crash", MENU, _plain(fx.drum_roll)),
    ("madde/22", "machine pistol shot", LOUD, _plain(fx.machine_pistol)),
    ("madde/23", "the commando's rifle shot", LOUD, _plain(fx.rifle)),
    ("madde/24", "enemy assault rifle shot", LOUD, _plain(fx.assault_rifle)),
    ("madde/25", "sniper shot with echo", LOUD, _plain(fx.sniper)),
    ("madde/26", "flame-thrower roar (seamless loop)", MID, _plain(fx.flame_loop)),
    ("madde/28", "chainsaw revving up", MID, _plain(fx.saw_attack)),
    ("madde/29", "chainsaw grinding", MID, _plain(fx.saw_grind)),
    ("madde/31", "the pursuer's deep laugh", MID, _plain(voice.monster_laugh)),
    ("madde/32", "the pursuer's shriek", MID, _plain(voice.shriek)),
    ("madde/33", "footstep, left", SOFT, lambda s, _: fx.footstep(s, 95, 700)),
    ("madde/34", "footstep, right", SOFT, lambda s, _: fx.footstep(s, 85, 850)),
    ("madde/35", "helicopter rotor (seamless loop)", MID, _plain(fx.rotor_loop)),
    ("madde/36", "launch thump: helicopter drop, thrown bomb, tank shot", LOUD,
     _plain(fx.launcher)),
    ("madde/38", "splash into water", MID, lambda s, rng: fx.splash(s, rng)),
    ("human/01", "maniac laugh of the chainsaw and axe men", MID,
     _laugh(125, 6, 0.16, "a", grit=5)),
    ("human/02", "swordsman's laugh, short and low", MID, _laugh(110, 4, 0.2, "a")),
    ("human/03", "swordsman's laugh, mocking", MID, _laugh(145, 5, 0.17, "e", fall=0.1)),
    ("human/04", "swordsman's laugh, rolling", MID, _laugh(100, 7, 0.14, "o", grit=3)),
    ("human/05", "swordsman's laugh, high cackle", MID,
     _laugh(190, 6, 0.13, "i", shift=1.1, fall=0.3)),
    ("human/06", "battle shout with a heavy swing (axe and sword)", MID, _plain(voice.war_cry)),
    ("human/07", "grunt with a sword swing", MID, _plain(voice.swing_grunt)),
    ("human/08", "suicide bomber's wild laugh", MID, _laugh(170, 8, 0.12, "a", fall=-0.2, grit=8)),
    ("pain/01", "pain cry: short grunt", MID, _pain(0.3, 150, 105, "uh")),
    ("pain/02", "pain cry: open shout", MID, _pain(0.5, 210, 140, "a")),
    ("pain/03", "pain cry: choked", MID, _pain(0.28, 125, 95, "o", grit=6)),
    ("pain/04", "pain cry: rough, drawn out", MID, _pain(0.6, 175, 110, "e", grit=10)),
    ("orvel/01", "the commando's death scream", MID, _plain(voice.death_scream)),
] + [
    (f"backSound/{i + 1:02d}", f"background loop, {t.mood}", MUSIC, _track(t))
    for i, t in enumerate(TRACKS)
]
