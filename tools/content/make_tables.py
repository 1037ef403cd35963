#!/usr/bin/env python3
"""Writes the game's content tables.

  assets/CloudSettings.json          unit, enemy, hero and perk tables, wave-difficulty curves
  assets/ResourcesData.json          (updated in place) tower databases, hero progression,
                                     pet skill numbers, item and equipment pictures

The waves of every stage (assets/Normal/, assets/Tournament/ and the wave
lists of the registry) are made by the wave generator from
tools/waves/stages.json: build the tools and run wave_generator. It reads
the enemy powers from CloudSettings.json, so run it again after a change to
the enemy tables here.

Tables imported from the spreadsheet (tools/sheets/sheet_import names them
in the asset's "ImportedTables" list) are left as they are in the file, and
so are the asset's sheet and tab ids and any member this script does not
write; only the tables it authors are rewritten. To author an imported table
here again, take its name out of that list.

Run from anywhere: python3 tools/content/make_tables.py [--assets DIR] [--check]
--check writes nothing and fails (exit 1) when a file would change.
The numbers below are the design; edit them here and run the script again.
"""
import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

ENEMIES = 87
BOSSES = [9, 19, 29, 39, 49, 59, 69, 79]


def round5(value):
    return int(5 * round(value / 5.0))


def json_text(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


# ---- Enemies

def enemy_cloud(registry_enemy):
    i = int(registry_enemy["enemyID"][len("enemy"):])
    stats = registry_enemy["data"]
    boss = i in BOSSES
    hp = float(stats["maxHp"]) * (8 if boss else 1)
    kind = i % 4  # 0 grunt, 1 runner, 2 brute, 3 caster
    return {
        "name": registry_enemy["enemyID"],
        "Name": registry_enemy["enemyID"],
        # Text keys: the name's, and the description's suffix ("des_" + the
        # id), as the information boards read them (languages/enemies.tsv).
        "VisualName": registry_enemy["enemyName"],
        "Icon": "icon_" + registry_enemy["enemyID"],
        "Describe": registry_enemy["enemyID"],
        "Source": "Enemy_" + registry_enemy["enemyID"],
        "maxHp": hp,
        "armor": float(round(i * 0.4 + (6 if kind == 2 else 0), 1)),
        "MDef": float(round(i * 0.3 + (6 if kind == 3 else 0), 1)),
        "speedMove": 0.6 if boss else (1.3 if kind == 1 else (0.8 if kind == 2 else 1.0)),
        "CanAttack": True,
        "NormalAttacks": [float(stats["damage"] * (4 if boss else 1))],
        "range": 0.8,
        "rangeExtent": 0.0,
        "timeAttack": 1.5 if boss else 1.0,
        "movingType": "UnderGround" if kind == 3 and i >= 40 else "Walk",
        "TypesTargetAtk": ["Walk"],
        "UnChaos": boss,
        "UnStun": boss,
        "UnSlow": False,
        "UnFreeze": boss,
        "EnemyID": registry_enemy["enemyID"],
        "Boss": boss,
        "price": stats["price"] * (10 if boss else 1),
        "Soul": 10 if boss else 1,
        "timeSpawn": 2.0 if boss else 0.8,
        "BonusPower": 0.0,
        "TotalPower": float(round(hp / 100.0, 1)),
    }


# ---- Heroes: (hp, armour, magic defence, speed, attacks, range, attack time, targets)

HERO_STATS = {
    "Arden": (900, 12, 6, 1.6, [32, 60], 1.0, 1.0, ["Walk", "UnderGround"]),
    "fariosArcher": (600, 6, 6, 1.8, [26, 45], 3.0, 0.9, ["Walk", "UnderGround", "Fly"]),
    "Arden_Tut": (1500, 20, 10, 1.6, [45, 80], 1.0, 1.0, ["Walk", "UnderGround"]),
    "RedDeath": (1000, 14, 8, 1.5, [36, 70], 1.1, 1.1, ["Walk", "UnderGround"]),
    "MoonFang": (950, 10, 10, 1.9, [30, 55], 1.0, 0.8, ["Walk", "UnderGround"]),
    "MoonFangAds": (950, 10, 10, 1.9, [30, 55], 1.0, 0.8, ["Walk", "UnderGround"]),
    "AhShi": (700, 6, 14, 1.6, [34, 66], 2.6, 1.2, ["Walk", "UnderGround", "Fly"]),
    "Crogi": (1200, 18, 6, 1.3, [38, 72], 1.0, 1.3, ["Walk", "UnderGround"]),
    "DarKight": (1100, 16, 10, 1.5, [40, 75], 1.1, 1.2, ["Walk", "UnderGround"]),
    "Nonja": (750, 8, 8, 2.1, [28, 52], 1.0, 0.7, ["Walk", "UnderGround"]),
    "Gregron": (1300, 20, 8, 1.2, [42, 80], 1.0, 1.4, ["Walk", "UnderGround"]),
    "Pitcher": (650, 6, 8, 1.7, [30, 58], 2.8, 1.1, ["Walk", "UnderGround", "Fly"]),
    "TechMan": (800, 10, 12, 1.6, [33, 62], 2.4, 1.0, ["Walk", "UnderGround", "Fly"]),
    "Newturn": (850, 10, 12, 1.6, [35, 64], 2.2, 1.1, ["Walk", "UnderGround", "Fly"]),
    "RichMan": (780, 8, 10, 1.6, [31, 60], 2.5, 1.0, ["Walk", "UnderGround", "Fly"]),
    "Stickman": (880, 12, 8, 1.8, [34, 65], 1.0, 0.9, ["Walk", "UnderGround"]),
}


# Hero progression: (revive seconds, skill reload, skill charges, skill damage,
# growth per level (damage, hit points, skill damage), intrinsic perks).
# Intrinsic 0 (the main skill) opens at level 1, the perks at 5 and 10, the
# legendary perk at 20.
HERO_PROGRESSION = {
    "Arden": (15.0, 30.0, 1, 120.0, (2.0, 30, 8.0), ["ArdenRegen", "ArdenShield"]),
    "fariosArcher": (18.0, 28.0, 1, 110.0, (1.6, 20, 7.0), []),
    "Arden_Tut": (10.0, 20.0, 1, 200.0, (0.0, 0, 0.0), []),
    "RedDeath": (18.0, 32.0, 1, 140.0, (2.4, 34, 9.0), ["RedDeath_BuffSpeedAtkAoe", "RedDeathBlow"]),
    "MoonFang": (16.0, 30.0, 1, 130.0, (2.0, 32, 8.0), ["MoonFangEat", "MoonFang_SteelBeastFur"]),
    "MoonFangAds": (16.0, 30.0, 1, 130.0, (2.0, 32, 8.0), ["MoonFangEat", "MoonFang_SteelBeastFur"]),
    "AhShi": (20.0, 34.0, 1, 150.0, (2.2, 22, 10.0), []),
    "Crogi": (20.0, 36.0, 1, 150.0, (2.4, 40, 9.0), []),
    "DarKight": (20.0, 34.0, 1, 160.0, (2.6, 36, 10.0), []),
    "Nonja": (16.0, 26.0, 2, 100.0, (1.8, 24, 6.0), []),
    "Gregron": (22.0, 38.0, 1, 170.0, (2.8, 44, 10.0), []),
    "Pitcher": (18.0, 30.0, 1, 140.0, (2.0, 20, 9.0), []),
    "TechMan": (18.0, 32.0, 2, 120.0, (2.2, 26, 8.0), []),
    "Newturn": (18.0, 32.0, 1, 150.0, (2.3, 28, 9.0), []),
    "RichMan": (18.0, 30.0, 1, 140.0, (2.0, 26, 9.0), []),
    "Stickman": (16.0, 28.0, 1, 140.0, (2.2, 30, 9.0), ["Stickman_ShadowArmy", "Stickman_HeavySmash"]),
}


# Skins beyond the base one: their crystal prices, in skin order. Skin i of a
# hero is its template "Hero_<id>_Skin<i>" (a recoloured body, see
# src/units/heroes/HeroSkinTemplates.cpp) and its picture
# "hero_skin_large_<id>_<i>" (tools/art/art_pets.py).
HERO_SKINS = {
    "Arden": [300],
    "fariosArcher": [350],
    "RedDeath": [400],
    "MoonFang": [450],
}


def hero_progression(registry_hero):
    hero_id = registry_hero["heroID"]
    reborn, reload, charges, skill, (dmg, hp, dmg_skill), perks = HERO_PROGRESSION[hero_id]
    skins = HERO_SKINS.get(hero_id, [])
    record = dict(registry_hero)
    record.update({
        "timeReborn": reborn, "timeLoadMainSkill": reload, "stackSkill": charges, "damageSkill": skill,
        "IconSkill": "icon_skill_" + hero_id, "AmountSkin": 1 + len(skins),
        "UpgradeBase": {"Damage": dmg, "HP": hp, "DamageSkill": dmg_skill},
        "PassiveLvs": perks,
        "levelToUnlockIntrinsic": [1, 5, 10, 20],
        "iconIntrinsics": ["icon_intrinsic_%s_%d" % (hero_id, i) for i in range(4)],
        "largeImages": ["hero_large_" + hero_id] + ["hero_skin_large_%s_%d" % (hero_id, i + 1) for i in range(len(skins))],
        "priceUnlockSkins": [0] + skins,
        "sources": ["Hero_" + hero_id] + ["Hero_%s_Skin%d" % (hero_id, i + 1) for i in range(len(skins))],
        # The figure a hero plays as in the two-team battle: its own template
        # with a team record.
        "sourcesBot": ["Hero_%s_Bot" % hero_id],
    })
    return record


# ---- Pets: the numbers of each pet's skill, beside its stats.

PET_SKILLS = {
    "boxer": {"timeBuffDamage": 15.0},
    "buddy": {"damageBurn": 8.0, "timeBurn": 3.0},
    "bunny": {"xSpeedMovement": 1.5},
    "ducky": {"percentageIntrinsic": 0.2, "timeBallIntrinsic": 6.0},
    "frozen": {"timeFreeze": 1.0},
    "gobest": {"hpIncreaseIntrinsic": 0.1},
    "servant": {"timeGoldProduction": 15.0, "goldProduction": 50},
    "shaker": {"percentageIntrinsic": 0.15, "timeActionIntrinsic": 8.0, "damageIntrinsic": 60.0},
}


def pet_database(entry):
    record = dict(entry)
    record["largeImage"] = "pet_large_" + entry["petID"]
    record["source"] = "Pet_" + entry["petID"]
    data = dict(entry["data"])
    data.update(PET_SKILLS.get(entry["petID"], {}))
    record["data"] = data
    return record


def hero_cloud(registry_hero):
    hp, armor, mdef, speed, attacks, reach, time_attack, targets = HERO_STATS[registry_hero["heroID"]]
    record = dict(registry_hero)
    record.update({
        "Icon": "icon_hero_" + registry_hero["heroID"],
        "Source": "Hero_" + registry_hero["heroID"],
        "maxHp": float(hp), "armor": float(armor), "MDef": float(mdef), "speedMove": speed,
        "CanAttack": True, "NormalAttacks": [float(a) for a in attacks], "range": reach, "rangeExtent": 0.3,
        "timeAttack": time_attack, "movingType": "Walk", "TypesTargetAtk": targets,
        "UnChaos": False, "UnStun": False, "UnSlow": False, "UnFreeze": False,
    })
    return record


# ---- Perks
# Only perks whose behaviour the battle implements are dealt (CanUse): those
# read through their values and those with a kind of their own (the tower,
# barracks, hero and battlefield perks); the rest are kept in the tables,
# unusable, so every perk has a record.
# Values: an int is written 10, a float 0.1 (the kind follows the writing).

def perk(perk_id, type_perk, owner, weight, level_max, base, level, can_use=True, one_shot=False):
    return {
        "name": perk_id, "perkId": perk_id, "typePerk": type_perk, "Source": "Perk_" + perk_id,
        "CanUse": can_use, "Onwer": owner, "IconPerk": "icon_perk_" + perk_id,
        "VisualName": "perk_name_" + perk_id, "Describe": perk_id, "isPeakCanEarn": one_shot,
        "LevelMax": level_max, "Weight": weight, "ValueBase": base, "ValueLevel": level, "ValueUpgrade": {},
    }


BATTLE_PERKS = [
    perk("BuffDmg", "Generic", "", 10, 3, {"RatioDamge": 10}, {"RatioDamge": 5}),
    perk("BuffSpeedAtk", "Generic", "", 10, 3, {"SpeedAtk": 0.1}, {"SpeedAtk": 0.05}),
    perk("EarnGold", "Generic", "", 6, 1, {"GoldEarn": 150}, {}, one_shot=True),
    perk("ArdenArmy", "Hero", "Arden", 8, 3, {"Quantity": 1}, {"Quantity": 1}),
    perk("ArdenSkill", "Hero", "Arden", 8, 3, {"RatioDamge": 0.2, "CDR": 0.1}, {"RatioDamge": 0.1, "CDR": 0.05}),
    perk("MoonFangFrozen", "Hero", "MoonFang", 8, 1, {"IncreasesRaio": 0.3, "DurationEffect": 2.0}, {}),
    perk("MoonFangFaster", "Hero", "MoonFang", 8, 3, {"SpeedAtk": 0.1}, {"SpeedAtk": 0.05}, can_use=False),
    perk("MoonFangCrit", "Hero", "MoonFang", 8, 1, {"CritDamage": 0.5, "Ratio": 0.2}, {}),
    perk("MoonFangRanger", "Hero", "MoonFang", 8, 3, {"RangeAOE": 0.2}, {"RangeAOE": 0.1}, can_use=False),
    perk("RedDeathAura", "Hero", "RedDeath", 8, 3, {"RatioDamge": 0.1}, {"RatioDamge": 0.05}, can_use=False),
    perk("RedDeathFrantic", "Hero", "RedDeath", 8, 3, {"SpeedAtk": 0.15}, {"SpeedAtk": 0.05}, can_use=False),
    perk("StickmanTimeClone", "Hero", "Stickman", 8, 3, {"DurationLife": 5.0}, {"DurationLife": 2.0}, can_use=False),
    perk("StickmanRevived", "Hero", "Stickman", 8, 1, {"RestoreHp": 0.5}, {}, can_use=False),
    perk("ArcherStorm", "Tower", "archer", 8, 3, {"Damage": 20}, {"Damage": 10}, can_use=False),
    perk("ArcherSupport", "Tower", "archer", 8, 3, {"SpeedAtk": 0.1}, {"SpeedAtk": 0.05}, can_use=False),
    perk("FireTitan", "Generic", "", 5, 1, {"DurationLife": 20.0}, {}),
    perk("RainChicken", "Generic", "", 7, 3, {"RestoreHp": 0.2}, {"RestoreHp": 0.05}),
    perk("Storm", "Generic", "", 7, 3, {"Damage": 60}, {"Damage": 30}),
    perk("ArmyFaster", "Tower", "trooper", 8, 3, {"IncreasesRaio": 0.15, "Size": 0.1}, {"IncreasesRaio": 0.05, "Size": 0.05}),
    perk("ArmyDodge", "Tower", "trooper", 8, 3, {"Ratio": 0.15}, {"Ratio": 0.05}),
    perk("FireDominates", "Tower", "wizard", 8, 3, {"DurationLife": 2.0, "RatioDamge": 0.2, "SpeedAtk": 0.2},
         {"DurationLife": 0.5, "RatioDamge": 0.1, "SpeedAtk": 0.05}),
    perk("FireSuper", "Tower", "wizard", 8, 3, {"Ratio": 0.02}, {"Ratio": 0.01}),
    # The stun shell's Damage is the hit itself: negative, it hurts.
    perk("BombStun", "Tower", "turret", 8, 3, {"Ratio": 0.5, "Damage": -30, "DurationLife": 1.0},
         {"Ratio": 0.1, "Damage": -15, "DurationLife": 0.5}),
    perk("BombRocket", "Tower", "turret", 8, 3, {"IncreasesRaio": 0.3}, {"IncreasesRaio": 0.15}),
    # The crit shot deals the normal shot x (CritDamage + CritDamage x CritDamage): 2x at 1.0.
    perk("ArcherCrit", "Tower", "archer", 8, 3, {"CritDamage": 1.0, "Ratio": 0.1}, {"Ratio": 0.05}),
    perk("ArcherCrit2", "Tower", "archer", 8, 3, {"CritDamage": 0.3}, {"CritDamage": 0.1}, can_use=False),
    perk("ArcherSpeedAtk", "Tower", "archer", 8, 3, {"SpeedAtk": 0.1}, {"SpeedAtk": 0.05}, can_use=False),
    perk("ArcherStormArrow", "Tower", "archer", 8, 3, {"Damage": 25}, {"Damage": 10}, can_use=False),
    perk("ArmyBigger", "Tower", "trooper", 8, 3, {"IncreasesRaio": 0.2, "Size": 0.1}, {"IncreasesRaio": 0.1, "Size": 0.05}),
    perk("ArmyBigger2", "Tower", "trooper", 8, 3, {"IncreasesRaio": 0.1}, {"IncreasesRaio": 0.05}, can_use=False),
    perk("ArmyRevive", "Tower", "trooper", 8, 3, {"Ratio": 0.2}, {"Ratio": 0.1}, can_use=False),
    perk("ArmyMaxUnit", "Tower", "trooper", 8, 1, {"Quantity": 1}, {}, can_use=False),
    perk("FireZone", "Tower", "wizard", 8, 3, {"Ratio": 0.2, "Damage": 20, "DurationLife": 3.0},
         {"Ratio": 0.1, "Damage": 10}),
    perk("FireZone2", "Tower", "wizard", 8, 3, {"Damage": 15}, {"Damage": 5}, can_use=False),
    perk("FireExtraDmg", "Tower", "wizard", 8, 3, {"RatioDamge": 0.1}, {"RatioDamge": 0.05}, can_use=False),
    perk("FireSpeedAtk", "Tower", "wizard", 8, 3, {"SpeedAtk": 0.1}, {"SpeedAtk": 0.05}, can_use=False),
    perk("BombRange", "Tower", "turret", 8, 3, {"IncreasesRaio": 0.2}, {"IncreasesRaio": 0.1}),
    perk("BombRange2", "Tower", "turret", 8, 3, {"IncreasesRaio": 0.1}, {"IncreasesRaio": 0.05}, can_use=False),
    perk("BombExtraDmg", "Tower", "turret", 8, 3, {"RatioDamge": 0.1}, {"RatioDamge": 0.05}, can_use=False),
    perk("BombAtkStun", "Tower", "turret", 8, 3, {"DurationLife": 0.5}, {"DurationLife": 0.25}, can_use=False),
    perk("ElectricRange", "Tower", "electric", 8, 3, {"IncreasesRaio": 0.1}, {"IncreasesRaio": 0.05}, can_use=False),
    perk("ElectricRange2", "Tower", "electric", 8, 3, {"IncreasesRaio": 0.1}, {"IncreasesRaio": 0.05}, can_use=False),
    perk("ElectricSlow", "Tower", "electric", 8, 3, {"Ratio": 0.2}, {"Ratio": 0.1}, can_use=False),
    perk("ElectricBrokeArmor", "Tower", "electric", 8, 3, {"Ratio": 0.1}, {"Ratio": 0.05}, can_use=False),
    perk("FridgeSlowStun", "Tower", "fridge", 8, 3, {"DurationEffect": 1.0}, {"DurationEffect": 0.5}, can_use=False),
    perk("FridgeExtraStun2", "Tower", "fridge", 8, 3, {"DurationEffect": 1.0}, {"DurationEffect": 0.5}, can_use=False),
    perk("FridgeBestFood", "Tower", "fridge", 8, 3, {"RestoreHp": 0.1}, {"RestoreHp": 0.05}, can_use=False),
    perk("FridgeSlowMoving", "Tower", "fridge", 8, 3, {"Ratio": 0.2}, {"Ratio": 0.1}, can_use=False),
    perk("ElectricMaximumAOE", "Tower", "electric", 8, 3, {"Targets": 2}, {"Targets": 1}, can_use=False),
    perk("ElectricCrit", "Tower", "electric", 8, 3, {"CritDamage": 0.5, "Ratio": 0.1}, {"Ratio": 0.05}, can_use=False),
    perk("BigIce", "Tower", "ice", 8, 3, {"Size": 0.2}, {"Size": 0.1}, can_use=False),
    perk("SnowMan", "Tower", "ice", 8, 3, {"DurationLife": 5.0}, {"DurationLife": 2.0}, can_use=False),
]

# Granted by hero levels, never dealt as cards.
LEVEL_PERKS = [
    perk("Legendary", "Generic", "", 0, 1, {"Damage": 0.1, "IncreasesRaio": 0.2}, {}),
    # A share of the hero's health each second, like the other restores: 2 %;
    # read through the level rule, so its (nil) gain per level is written too.
    perk("ArdenRegen", "Hero", "Arden", 0, 1, {"RegenHp": 0.02}, {"RegenHp": 0.0}),
    perk("ArdenShield", "Hero", "Arden", 0, 1, {"Ratio": 0.1}, {}, can_use=False),
    perk("MoonFangEat", "Hero", "MoonFang", 0, 1, {"RestoreHp": 0.1}, {}, can_use=False),
    perk("MoonFang_SteelBeastFur", "Hero", "MoonFang", 0, 1, {"Ratio": 0.1}, {}, can_use=False),
    perk("RedDeath_BuffSpeedAtkAoe", "Hero", "RedDeath", 0, 1, {"IncreasesRaio": 0.2, "DurationEffect": 3.0}, {}),
    perk("RedDeathBlow", "Hero", "RedDeath", 0, 1, {"RatioDamge": 0.2}, {}, can_use=False),
    perk("Stickman_ShadowArmy", "Hero", "Stickman", 0, 1, {"Quantity": 2}, {}, can_use=False),
    perk("Stickman_HeavySmash", "Hero", "Stickman", 0, 1, {"DamageSkill": 40}, {}, can_use=False),
]


# ---- Wave-difficulty curves (progress points, bonus at each)

DEFAULT_CURVES = [
    ([0, 0.25, 0.5, 0.75, 1], [0, 0.1, 0.2, 0.4, 0.8]),
    ([0, 0.25, 0.5, 0.75, 1], [0, 0.05, 0.15, 0.3, 0.6]),
    ([0, 0.3, 0.6, 0.85, 1], [0, 0.1, 0.25, 0.45, 0.7]),
]
# Gentle curves for the first stages, steeper ones for the world bosses.
CUSTOM_CURVES = {
    1: ([0, 0.25, 0.5, 0.75, 1], [0, 0, 0.05, 0.1, 0.15]),
    2: ([0, 0.25, 0.5, 0.75, 1], [0, 0.02, 0.06, 0.12, 0.2]),
    3: ([0, 0.25, 0.5, 0.75, 1], [0, 0.03, 0.08, 0.15, 0.3]),
    10: ([0, 0.25, 0.5, 0.75, 1], [0, 0.1, 0.25, 0.45, 0.9]),
    20: ([0, 0.25, 0.5, 0.75, 1], [0, 0.15, 0.3, 0.55, 1.0]),
    30: ([0, 0.25, 0.5, 0.75, 1], [0, 0.2, 0.4, 0.7, 1.2]),
}


def curve(level, points):
    notes, vals = points
    return {"name": "LevelProgress%d" % level, "Level": level, "Note": [float(n) for n in notes],
            "Val": [float(v) for v in vals]}


# ---- Towers: base stats of tier 1 and the ability values of each kind

TOWER_BASE = {
    # hp, damage, range, attack time, build price
    "trooper": (220, 12, 2.4, 1.0, 70),
    "archer": (0, 15, 3.2, 0.8, 70),
    "wizard": (0, 33, 2.8, 1.5, 100),
    "turret": (0, 42, 2.8, 2.4, 110),
    "golem": (650, 40, 1.6, 2.0, 120),
    "electric": (0, 18, 2.6, 1.0, 120),
    "ice": (0, 8, 2.6, 1.2, 100),
    "alien": (0, 26, 2.8, 1.4, 130),
}

TOWER_ABILITIES = {
    "trooper": {"countSoldierAbility1": 1, "ratioHealthyAbility2": 1.2, "ratioRevivalAbility3": 0.8,
                "countSoldierAbility4": 1,
                "soldierSourceNormals": ["Soldier_trooper_1", "Soldier_trooper_2", "Soldier_trooper_3"],
                "soldierSourceBranch1": ["Soldier_trooper_a1", "Soldier_trooper_a2", "Soldier_trooper_a3"],
                "soldierSourceBranch2": ["Soldier_trooper_b1", "Soldier_trooper_b2", "Soldier_trooper_b3"]},
    "archer": {"percentageAbility1": 10.0, "percentageAbility2": 15.0, "ratioXSpeedAbility3": 1.25,
               "percentageAbility4": 20.0},
    "wizard": {"percentageAbility1": 15.0, "damageAbility1": 40.0, "timeAbility1": 3.0, "timeAbility2": 2.0,
               "timeAbility3": 3.0, "percentageAbility4": 20.0, "timeAbility4": 4.0},
    "turret": {"percentageAbility1": 20.0, "ratioDamageAbility1": 1.5, "ratioRangeExplosiveAbility2": 1.3,
               "percentageStunAbility3": 15.0, "timeStunAbility3": 1.5},
    "golem": {"ratioRangeAbility2": 1.2, "ratioDamageAbility3": 1.5},
    "electric": {"percentageAbility1": 20.0, "timeElectricShockAbility1": 2.0, "timeElectricShockAbility2": 3.0,
                 "intensityElectricShockAbility3": 1.5, "percentageRangeAbility4": 25.0},
    "ice": {"percentageAbility1": 10.0, "percentageAbility2": 15.0, "percentageAbility3": 20.0,
            "percentageAbility4": 25.0},
    "alien": {"percentageAbility1": 15, "xDamageAbility1": 2.0, "percentageAbility2": 20, "timeRopeAbility2": 2.5,
              "ratioHpAbility3": 0.2, "ratioDamageAbility4": 0.5,
              "soldierSourceNormals": ["Soldier_alien_1", "Soldier_alien_2", "Soldier_alien_3"],
              "soldierSourceBranch1": ["Soldier_alien_a1", "Soldier_alien_a2", "Soldier_alien_a3"],
              "soldierSourceBranch2": ["Soldier_alien_b1", "Soldier_alien_b2", "Soldier_alien_b3"]},
}

# Per level: damage factor, range factor, attack-time factor, price factor
NORMAL_STEPS = [(1.0, 1.0, 1.0, 1.0), (1.6, 1.08, 0.95, 1.1), (2.4, 1.15, 0.9, 1.5)]
BRANCH1_STEPS = [(3.4, 1.2, 0.9, 2.2), (4.2, 1.25, 0.88, 2.6), (5.0, 1.3, 0.85, 3.0)]  # heavier hits
BRANCH2_STEPS = [(2.9, 1.35, 0.75, 2.2), (3.5, 1.45, 0.7, 2.6), (4.1, 1.55, 0.65, 3.0)]  # faster, wider


def tower_level(kind, step):
    hp, damage, reach, time_attack, price = TOWER_BASE[kind]
    f_dmg, f_range, f_time, f_price = step
    level = {"maxHp": float(round(hp * (0.6 + 0.4 * f_dmg))), "speedMovement": 0.0,
             "damage": float(round(damage * f_dmg, 1)), "range": float(round(reach * f_range, 2)),
             "rangeExtent": 0.0, "timeAttack": float(round(time_attack * f_time, 2)), "price": round5(price * f_price)}
    if kind == "ice":
        level.update({"timeLoadSnowman": 12.0, "timeLoadSnowball": 4.0, "timeLifeSnowball": 3.0,
                      "damageSnowball": float(round(damage * f_dmg * 1.5, 1))})
    elif kind == "turret":
        level.update({"timeRocketAction": 6.0, "damageRocket": float(round(damage * f_dmg * 2, 1)),
                      "timeAroundAction": 5.0, "damageAround": float(round(damage * f_dmg * 0.8, 1)),
                      "timeSun": 8.0, "timeSunLastBranch": 6.0})
    elif kind == "wizard":
        level.update({"damageBurn": float(round(damage * f_dmg * 0.2, 1)), "timeBurn": 3.0,
                      "timeGhostAction": 8.0, "timeHypnosis": 2.0, "timeChicken": 2.5, "rangeHeal": 2.0,
                      "damageHeal": float(round(damage * f_dmg * 0.5, 1)), "timeHealAction": 6.0,
                      "damageAOE": float(round(damage * f_dmg * 0.6, 1))})
    return level


def tower_database(entry):
    kind = entry["towerID"]
    out = dict(entry)
    out.update({
        "icon": "icon_tower_" + kind, "iconInventory": "inventory_tower_" + kind,
        "iconAbilities": ["icon_ability_%d_%s" % (k, kind) for k in range(1, 5)],
        "iconUpgraderBranch1": ["icon_branch1_%d_%s" % (k, kind) for k in range(1, 4)],
        "iconUpgraderBranch2": ["icon_branch2_%d_%s" % (k, kind) for k in range(1, 4)],
        "preview": "Preview_" + kind, "previewGray": "PreviewGray_" + kind, "source": "Tower_" + kind,
        "dataNormals": [tower_level(kind, s) for s in NORMAL_STEPS],
        "dataBranch1": [tower_level(kind, s) for s in BRANCH1_STEPS],
        "dataBranch2": [tower_level(kind, s) for s in BRANCH2_STEPS],
    })
    out.update(TOWER_ABILITIES[kind])
    return out


# The asset's settings: which sheet and tabs the importer reads.
SETTINGS = ["SheetId", "EnemyGridId", "HeroGridId", "TowerGridId", "SoldierGridId", "PerkBattleGridId",
            "PerkLevelGridId", "LevelProgressGridId"]
IMPORTED = "ImportedTables"


def cloud_settings(authored, existing):
    """The asset as this script writes it over the one in the file: the
    authored tables replace theirs unless they were imported; settings,
    imported tables and members the script does not write stay, in the
    file's order."""
    if existing is None:
        return authored
    imported = existing.get(IMPORTED, [])
    if not isinstance(imported, list) or not all(isinstance(t, str) for t in imported):
        sys.exit("make_tables: %s in CloudSettings.json is not a list of table names; fix it first" % IMPORTED)
    kept = set(SETTINGS) | set(imported)
    out = {}
    for key, value in existing.items():
        out[key] = authored[key] if key in authored and key not in kept else value
    for key, value in authored.items():
        out.setdefault(key, value)
    return out


# From stage 19 (where the equipment tab opens) a three-star win finds a
# rank-1 piece for the hero who leads the deck: one kind per stage, so
# replaying a stage gathers three alike for the forge.
EQUIPMENT_FROM_STAGE = 19
EQUIPMENT_KINDS = ["armor", "shoes", "energyDrink", "chickenThighs", "greenVegetables", "clock", "ring", "skull",
                   "gold", "stun"]


def equipment_rewards(table):
    stage = int(table["name"][len("RewardsVictory"):])
    for level in table["giftForLevels"]:
        level["giftVictories"] = [p for p in level["giftVictories"] if p["gift"]["kind"] != "EquipmentGift"]
        if stage < EQUIPMENT_FROM_STAGE:
            continue
        kind = EQUIPMENT_KINDS[(stage - EQUIPMENT_FROM_STAGE) % len(EQUIPMENT_KINDS)]
        # A pack's count is what three stars give (victory gifts scale by stars / 3).
        level["giftVictories"].append({"gift": {"kind": "EquipmentGift", "name": "Equipment", "count": 1,
                                                "templates": "icon_equipment_" + kind, "equipmentID": kind,
                                                "rank": 1, "level": 1}, "count": 1})


def main():
    parser = argparse.ArgumentParser(description="Writes the game's content tables.")
    parser.add_argument("--assets", default=ASSETS, help="the assets folder (default: the repository's)")
    parser.add_argument("--check", action="store_true", help="write nothing; exit 1 when a file would change")
    args = parser.parse_args()

    registry_path = os.path.join(args.assets, "ResourcesData.json")
    cloud_path = os.path.join(args.assets, "CloudSettings.json")
    registry = json.loads(read_text(registry_path))

    # The fridge tower has no abilities or behaviour of its own: not shipped.
    registry["towerDatabases"] = [tower_database(t) for t in registry["towerDatabases"] if t["towerID"] != "fridge"]
    registry["heroDatabases"] = [hero_progression(h) for h in registry["heroDatabases"]]
    registry["petDatabases"] = [pet_database(p) for p in registry["petDatabases"]]
    for item in registry["itemDatabases"]:
        item["avatar"] = "icon_item_" + item["itemID"]
    for equipment in registry["equipmentDatabases"]:
        equipment["icon"] = "icon_equipment_" + equipment["equipmentID"]
    for table in registry["rewardsVictories"]:
        equipment_rewards(table)

    authored = {
        "name": "CloudSettings", "SheetId": "", "EnemyGridId": "", "HeroGridId": "", "TowerGridId": "",
        "SoldierGridId": "", "PerkBattleGridId": "", "PerkLevelGridId": "", "LevelProgressGridId": "",
        "EnemiesCloud": [enemy_cloud(e) for e in registry["enemyDatabases"]],
        "levelProgressDefault": [curve(0, c) for c in DEFAULT_CURVES],
        "LevelProgressCustom": [curve(level, c) for level, c in sorted(CUSTOM_CURVES.items())],
        "TowersCloud": [],
        "HeroesCloud": [hero_cloud(h) for h in registry["heroDatabases"]],
        "perkBattleCloudDatas": BATTLE_PERKS,
        "perkLevelCloudDatas": LEVEL_PERKS,
    }
    existing_text = read_text(cloud_path)
    existing = None
    if existing_text is not None:
        try:
            existing = json.loads(existing_text)
        except ValueError as e:
            sys.exit("make_tables: %s is not JSON (%s); it may hold imported tables, so it is not overwritten"
                     % (cloud_path, e))
        if not isinstance(existing, dict):
            sys.exit("make_tables: %s is not a JSON object; it is not overwritten" % cloud_path)

    outputs = [(registry_path, json_text(registry)), (cloud_path, json_text(cloud_settings(authored, existing)))]
    changed = [path for path, text in outputs if read_text(path) != text]
    if args.check:
        for path in changed:
            print("make_tables: %s would change" % path)
        return 1 if changed else 0
    for path, text in outputs:
        if path in changed:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
