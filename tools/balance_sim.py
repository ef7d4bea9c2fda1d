#!/usr/bin/env python3
"""Plays whole 64-week runs of the weekly numbers with simple plans, from the packaged menu and
shop tables, to check that each main ending is reachable and that casual play is not rich.
Usage: tools/balance_sim.py [RESOURCES_FOLDER]. See docs/balance.md."""
import random, sys, xml.etree.ElementTree as ET
from pathlib import Path
ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'resources')
KEYS = ['INCOME','COST','STR','MEN','DEX','SPE','CHA','SEN','POP','SIC','MINSTR','MINMEN','MINDEX','MINSPE','MINCHA','MINSEN','MINPOP']
M = {}
for row in ET.parse(ROOT / 'text/ScheduleMenuData.xml').getroot():
    M[row.get('CODE')] = (row.get('CODE'), row.get('NAME')) + tuple(int(row.get(k)) for k in KEYS)
SHOPSLOTS = {}
for shop in ET.parse(ROOT / 'text/ScheduleStoreData.xml').getroot():
    days = ['MON','TUE','WED','THU','FRI','SAT','SUN']
    SHOPSLOTS[shop.get('STORECODE')] = [2*i + h for i, d in enumerate(days) for h, p in ((0,'AM'),(1,'PM')) if shop.get(d+p) == '1']
STATS = ['str','men','dex','spe','cha','sen','pop']
def row(code):
    r = M[code]; return dict(income=r[2], cost=r[3], d=list(r[4:11]), sic=r[11], mins=list(r[12:19]))
def ratio(s, code):
    r = row(code); mins = r['mins']; vals = [s[k] for k in STATS]
    for m, x in zip(mins, vals):
        if m*0.7 > x: return -100
    b = sum(m for m in mins if m >= 1); c = sum(x for m, x in zip(mins, vals) if m >= 1)
    if b*0.8 > c: return -100
    d = c/b*100 if b else 0; e = (d-80)*5-100 if b else 0; m_ = min(e, 0)
    if min(s['str'], s['men'])*0.7 <= s['sic']: return m_-30
    if c > b: return min(d-100+m_, 10)
    return m_
def pct(r):
    u = random.randint(1, 99)
    if r < 0: return 70 if r+100 < u else 100
    return 100 if r < u else 150
def play(s, code):
    r = row(code); f = 1
    fam = code[:3]
    if fam in ('edu','fre') and s['money'] < r['cost']:
        code = 'fre1_hom'; r = row(code); fam = 'fre'
    s['money'] -= r['cost']
    if s['money'] < 0: s['loss'] += 1
    inc = r['income']
    if fam == 'edu' and random.randint(0, 99) < 5: f = 2
    if fam == 'ptj': inc = pct(ratio(s, code)) * (r['income']//100)
    s['money'] += inc
    for k, d in zip(STATS, r['d']): s[k] = max(0, s[k] + f*d)
    s['sic'] = max(0, s['sic'] + r['sic'])
def run(policy, weeks=64, shops=('sto1_flo','sto2_flo'), rent=50, seed=1):
    random.seed(seed)
    s = dict(str=80, men=80, dex=10, spe=5, cha=10, sen=5, pop=0, sic=0, money=500000, loss=0, sick=0)
    fixed = {}
    for sh in shops:
        for sl in SHOPSLOTS[sh]: fixed[sl] = sh
    for w in range(weeks):
        for sl in range(14):
            code = fixed.get(sl) or policy(s, sl)
            if sl == 13 and code.startswith('sto'): code = policy(s, sl)
            play(s, code)
            if sl in (9, 13) and s['sic'] > min(s['str'], s['men']): s['sick'] += 1
        if (w+1) % 4 == 0 and w+1 < 64:
            r = rent if s['money'] > 600000 else 30
            s['money'] -= r*10000
            if s['money'] < 0: s['loss'] += 1
            if r == 50:
                for k in STATS: s[k] += 10
            if r == 15:
                for k in STATS: s[k] = max(0, s[k]-5)
    return s
def tired(s, code, margin=0.6):
    return s['sic'] + max(0, row(code)['sic']) > margin * min(s['str'], s['men'])
def rest(s):
    return 'fre6_cafe' if s['money'] > 200000 else 'fre1_hom'
def best_job(s):
    best, val = 'ptj1_hom', 0
    for c in ['ptj2_mov','ptj3_sca','ptj4_clo','ptj5_cafe','ptj6_date','ptj1_hom']:
        r = ratio(s, c); ev = row(c)['income'] * (0.7 if r <= -100 else (1.0 + max(r,0)/200)) - row(c)['cost']
        if r > -60 and ev > val: best, val = c, ev
    return best
def rich(s, sl):
    if tired(s, 'ptj6_date'): return rest(s)
    if ratio(s, 'ptj6_date') <= -60 and s['money'] > 300000:
        need = {'edu6_tea': 250 - s['men'], 'edu2_flo': 150 - s['dex'], 'edu5_mus': 120 - s['sen']}
        c = max(need, key=need.get)
        if need[c] > 0: return c
    return best_job(s)
TARGET = dict(str=900, men=900, dex=500, spe=500, cha=500, sen=500, pop=500)
LESSON = {'str':'edu4_hea','men':'edu6_tea','dex':'edu2_flo','spe':'edu1_spe','cha':'edu3_bal','sen':'edu5_mus'}
def almighty(s, sl):
    if tired(s, 'edu4_hea', 0.75): return rest(s)
    if s['money'] < 400000 or sl in (3, 9): return best_job(s)
    gap = {k: (TARGET[k]-s[k])/TARGET[k] for k in LESSON}
    return LESSON[max(gap, key=gap.get)]
def boss(s, sl):
    # Lessons until every value meets the almighty bar, jobs otherwise; the park as rest once
    # mental is well over its bar.
    if tired(s, 'edu4_hea', 0.8): return 'fre3_par' if s['men'] > 950 else rest(s)
    gap = {k: (TARGET[k]-s[k])/TARGET[k] for k in LESSON}
    if max(gap.values()) <= 0 or s['money'] < 300000 or random.random() < 0.4: return best_job(s)
    return LESSON[max(gap, key=gap.get)]
def unqualified(s, sl):
    # Every weekday the best-paid job, which she is not qualified for, and nothing that would
    # qualify her: no lesson, rent 30, rest when tired and at the weekend.
    if sl >= 10 or tired(s, 'ptj6_date'): return rest(s)
    return max(('ptj2_mov','ptj3_sca','ptj4_clo','ptj5_cafe','ptj6_date'), key=lambda c: row(c)['income'])
def ending(s):
    almighty = all(s[k] >= v for k, v in TARGET.items()); rich = s['money'] >= 20000000
    return {(True, True): 'boss', (True, False): 'almighty', (False, True): 'rich'}.get((almighty, rich), 'normal')
def show(name, s): print(f'{name:11} -> {ending(s):8}', {k: (v if k!='money' else f'{v:,}') for k, v in s.items()})
for seed in (1, 2):
    show('rich', run(rich, seed=seed, rent=30))
    show('almighty', run(almighty, seed=seed))
    show('boss', run(boss, seed=seed, shops=('sto3_flo','sto4_flo')))
    show('casual', run(lambda s, sl: rest(s) if tired(s,'ptj5_cafe') else random.choice(['edu1_spe','edu2_flo','ptj5_cafe','ptj2_mov','fre2_sho','ptj1_hom']), seed=seed, rent=30))
    show('unqualified', run(unqualified, seed=seed, shops=(), rent=30))
