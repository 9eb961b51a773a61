#!/usr/bin/env python3
"""Writes assets/Images/Packed/ui_analytical+leaderboard.json: one sprite per
country of assets/Countries.json ("icon_flag_<fileName>") and per name the
leaderboard gives a country code (LeaderboardFormat::FlagName), each the
whole 320x240 flag "flag_<code>" that the build copies into its art folder.
Run it again after changing the country list."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The leaderboard's names for codes, as in src/social/LeaderboardFormat.cpp; "UK" is the old code of GB.
BOARD = {"AE": "unitedarabemirates", "AU": "australia", "BD": "bangladesh", "BH": "bahrain", "BN": "brunei",
         "BR": "brazil", "BS": "bahamas", "CA": "canada", "ET": "ethiopia", "GH": "ghana", "ID": "indonesia",
         "IE": "ireland", "IL": "israel", "IN": "india", "JM": "jamaica", "JO": "jordan", "KE": "kenya",
         "KR": "southkorea", "KW": "kuwait", "LK": "srilanka", "LR": "liberia", "MM": "myanmar", "MV": "maldives",
         "MY": "malaysia", "NG": "nigeria", "NZ": "newzealand", "PH": "philippines", "PK": "pakistan", "QA": "qatar",
         "SG": "singapore", "SL": "sierraleone", "TH": "thailand", "UG": "uganda", "GB": "uk", "US": "us",
         "VN": "vietnam", "ZA": "southafrica"}

countries = json.loads((ROOT / "assets/Countries.json").read_text())["countryDataList"]
names = {}
for country in countries:
    code = country["countryCode"].lower()
    names.setdefault("icon_flag_" + country["fileName"], code)
for code, stem in BOARD.items():
    names.setdefault("icon_flag_" + stem, code.lower())
pack = {"texture": "flag_id",
        "sprites": [{"name": name, "texture": "flag_" + code, "rect": [0, 0, 320, 240]} for name, code in names.items()]}
out = ROOT / "assets/Images/Packed/ui_analytical+leaderboard.json"
out.write_text(json.dumps(pack, indent=1) + "\n")
print(out, len(pack["sprites"]), "sprites")
