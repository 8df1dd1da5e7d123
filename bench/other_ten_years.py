#!/usr/bin/env python3
"""A second ten-year database, shaped unlike pelm_bench_generate's, for the benchmark.

    python3 bench/other_ten_years.py OUT.zpd [SCHEMA.sql]

Written independently of the C++ generator so that the figures are not tuned to one file's shape:
a studio that grew over the years (more orders each year, a spring and autumn peak), long and short
texts, Nulls where a window left a field empty, staff and packages used very unevenly, orders whose
numbers are not in booking order (some typed in late), payments stored in the order they were taken
(interleaved across orders) rather than order by order, stragglers never picked up, and the sales
ledger that the goods reports read. Built as a plain SQLite file with Python's sqlite3, then
encrypted with the sqlcipher shell (the delivered password unless PELM_DB_PASSWORD is set) using
SQLCipher's own defaults, which are the settings of a file of the first schema version. The schema is
the first version's (tests/data/fixtures/schema-v1.sql) unless another is given, so the program
upgrades the file when it first opens it.
"""
import os
import random
import sqlite3
import subprocess
import sys
from datetime import date, timedelta

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = os.path.join(HERE, "..", "tests", "data", "fixtures", "schema-v1.sql")
SEED = os.path.join(HERE, "..", "tests", "data", "fixtures", "seed-v1.sql")

ORDERS = 100_000
MEMBERS = 60_000
FIRST = date(2016, 3, 1)
LAST = date(2026, 2, 27)

rng = random.Random(7_2026)

SURNAMES = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤"
GIVEN = "一乙二十丁厂七卜人入八九几儿了力乃刀又三于干亏士工土才寸下大丈与万上小口巾山千乞川亿个勺久凡及夕丸么广亡门义之尸弓己已子卫也女飞刃习叉马乡丰王井开夫天无元专云扎艺木五支厅不太犬区历尤友匹车巨牙屯比互切瓦止少日中冈贝内水见午牛手毛气升长仁什片仆化仇币仍仅斤爪反介父从今凶分乏公仓月氏勿欠风丹匀乌凤勾文六方火为斗忆订计户认心尺引丑巴孔队办以允予劝双书幻玉刊示末未击打巧正扑扒功扔去甘世古节本术可丙左厉右石布龙平灭轧东卡北占业旧帅归且旦目叶甲申叮电号田由史只央兄叼叫另叨叹四生失禾丘付仗代仙们仪白仔他斥瓜乎丛令用甩印乐句匆册犯外处冬鸟务包饥主市立闪兰半汁汇头汉宁穴它讨写让礼训必议讯记永司尼民出辽奶奴加召皮边发孕圣对台矛纠母幼丝婷静丽娜敏燕霞芳雪梅兰秀英华慧巧美娟琳"
COMPANIES = ["个体", "自由职业", "市第一人民医院", "郑州大学第一附属医院", "河南省电力公司郑州供电公司营销部",
             "中国工商银行股份有限公司郑州分行", "宇通客车", "富士康科技集团郑州科技园区", "市实验小学", "金水区教育局",
             "中原银行", "郑州市公安局金水分局", "华为技术有限公司", "阿里巴巴", "省人民医院", "中铁七局", "中建七局三公司",
             "海尔", "格力电器专卖店", "郑州日报社", "退伍", "待业", "学生", "某某贸易有限公司"]
STREETS = ["金水路", "农业路", "花园路", "经三路", "文化路", "中原路", "建设路", "嵩山路", "大学路", "航海路",
           "紫荆山路", "黄河路", "东风路", "北三环", "商都路", "郑汴路", "陇海路", "二七路", "桐柏路", "伏牛路"]
CITIES = ["郑州市", "郑州市", "郑州市", "郑州市", "开封市", "新郑市", "中牟县", "荥阳市", "巩义市", "登封市", "新密市", "许昌市"]
PACKAGES = [("入门套系", 699.0), ("经典婚纱照A", 1888.0), ("经典婚纱照B", 2588.0), ("韩式简约", 3288.0),
            ("韩式唯美", 3988.0), ("欧式浪漫", 4688.0), ("法式宫廷", 5288.0), ("中式喜庆", 5988.0),
            ("海边旅拍", 6888.0), ("三亚旅拍", 9888.0), ("丽江旅拍", 8888.0), ("厦门旅拍", 7888.0),
            ("夜景星空", 4288.0), ("森林系", 3688.0), ("复古胶片", 2988.0), ("轻奢定制", 12888.0),
            ("至尊定制", 18888.0), ("全家福", 1288.0), ("儿童写真", 988.0), ("周年纪念", 1588.0)]
PACKAGE_WEIGHTS = [2, 9, 12, 15, 14, 10, 6, 5, 4, 3, 2, 2, 5, 4, 3, 1, 0.5, 2, 2, 1]
STAFF = ["张丽丽", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵敏", "孙悦", "周婷婷", "吴昊", "郑爽", "冯琳",
         "何佳", "高远", "罗欣", "谢婉", "欧阳明月", "司马青", "林小", "黄晓东", "马丁", "朱一", "胡兰", "郭", "于晓"]
STAFF_WEIGHTS = [30, 25, 20, 18, 12, 10, 8, 6, 5, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 0.5, 0.5, 0.5]
MEMO_WORDS = ["客户要求", "外景", "加拍", "室内", "新娘", "怕晒", "婚期", "提前", "修片", "精修", "加选", "入册",
              "礼服", "升级", "跟妆", "改期", "下雨", "延后", "老客户", "介绍", "赠送", "摆台", "放大", "水晶",
              "相框", "注意", "孕期", "不要", "过度", "美颜", "保留", "雀斑", "电话", "确认", "微信", "联系"]
PAY_ITEMS = [("预约收款", "一次业绩"), ("拍照收款", "一次业绩"), ("选片收款", "二次业绩"), ("取件收款", "二次业绩"),
             ("套系补款", "一次业绩"), ("加选补款", "二次业绩"), ("退款", "一次业绩")]
SALES_WAYS = ["摄影套系商品", "摄影增加商品", "单项收入", "门市零售"]


def pick_w(items, weights):
    return rng.choices(items, weights=weights)[0]


def name(n=None):
    n = n or rng.choice([1, 2, 2, 2, 2, 3])
    s = rng.choice(SURNAMES)
    if rng.random() < 0.02:
        s += rng.choice(SURNAMES)  # two-character surnames
    return s + "".join(rng.choice(GIVEN) for _ in range(n))


def phone():
    return "1" + rng.choice("3456789") + "".join(rng.choice("0123456789") for _ in range(9))


def maybe(p, v, empty=""):
    """v with probability p, otherwise empty ('' as the windows write, or Null where a field was never set)."""
    return v if rng.random() < p else empty


def address():
    s = rng.choice(CITIES) + rng.choice(["金水区", "中原区", "二七区", "管城区", "惠济区", "高新区", "郑东新区", ""])
    s += rng.choice(STREETS) + str(rng.randint(1, 999)) + "号"
    if rng.random() < 0.6:
        s += rng.choice(["", "院", "小区", "花园", "家属院"]) + str(rng.randint(1, 30)) + "号楼" + str(rng.randint(1, 6)) + "单元" + str(rng.randint(101, 3302)) + "室"
    return s


def memo():
    r = rng.random()
    if r < 0.70:
        return ""
    if r < 0.75:
        return None
    n = rng.choice([2, 3, 5, 8, 20, 60]) if r > 0.98 else rng.randint(2, 8)
    return "，".join(rng.choice(MEMO_WORDS) + rng.choice(MEMO_WORDS) for _ in range(n)) + "。"


def d(day):
    return None if day is None else day.isoformat()


def booking_days():
    """Booking days of all orders, a growing studio with two peaks a year, in booking order."""
    span = (LAST - FIRST).days
    days = []
    weights = []
    for k in range(span + 1):
        day = FIRST + timedelta(days=k)
        year = (day - FIRST).days / 365.0
        season = 1.0 + 0.6 * (day.month in (3, 4, 5, 9, 10)) - 0.3 * (day.month in (1, 7))
        weekend = 1.5 if day.weekday() >= 5 else 1.0
        days.append(day)
        weights.append((0.4 + 0.12 * year) * season * weekend)
    chosen = rng.choices(days, weights=weights, k=ORDERS)
    chosen.sort()
    return chosen


def main():
    out = sys.argv[1]
    schema = sys.argv[2] if len(sys.argv) > 2 else SCHEMA
    if os.path.exists(out):
        sys.exit(f"{out} exists already; remove it first")
    plain = out + ".plain"
    if os.path.exists(plain):
        os.remove(plain)
    db = sqlite3.connect(plain)
    db.execute("PRAGMA journal_mode=OFF")
    db.execute("PRAGMA synchronous=OFF")
    db.executescript(open(schema, encoding="utf-8").read())
    db.executescript(open(SEED, encoding="utf-8").read())
    # Indexes are made after the rows, as a restore would.
    idx = db.execute("select name, sql from sqlite_master where type='index' and sql is not null").fetchall()
    for n, _ in idx:
        db.execute(f"drop index [{n}]")

    # Catalogue: 520 goods with names of very different lengths.
    goods = []
    cats = ["相册", "放大", "相框", "摆台", "数码", "服务", "写真", "水晶", "礼品", "台历"]
    for c in cats:
        db.execute("insert into [商品类型] ([商品类型],[商品属性]) values (?,?)",
                   (c, "虚拟商品" if c in ("数码", "服务") else "实物商品"))
    for k in range(520):
        c = cats[k % len(cats)]
        nm = rng.choice(["", "12寸", "16寸", "20寸", "24寸", "30寸", "36寸"]) + rng.choice(["水晶", "皮质", "实木", "欧式", "韩式", "意大利进口", ""]) + c
        if rng.random() < 0.2:
            nm += "（" + rng.choice(["加厚", "烫金", "双面", "限量款", "新款2020", "赠品"]) + "）"
        nm += str(k)  # unique names, as the sales summary joins by name
        sell = round(rng.choice([38, 58, 99, 128, 188, 299, 399, 599, 888, 1288]) * rng.uniform(0.8, 1.5), 1)
        code = f"G{k * 37 % 1000:03d}-{k}"
        goods.append((code, nm, sell, c))
        db.execute("insert into [商品信息] ([商品编号],[商品名称],[单位],[进价],[卖价],[商品分类],[商品属性],[数量],[面积],[备注])"
                   " values (?,?,?,?,?,?,?,?,?,?)",
                   (code, nm, rng.choice(["个", "本", "张", "套", "件"]), round(sell * 0.3, 2), sell, c,
                    "虚拟商品" if c in ("数码", "服务") else "实物商品", rng.randint(-5, 500), 0, maybe(0.1, memo() or "", None)))
    pkg_goods = {}
    for p, price in PACKAGES:
        db.execute("insert into [套系名称] ([套系名称],[套系价格],[赠送张数],[套系成本]) values (?,?,?,?)",
                   (p, price, rng.randint(0, 20), round(price * 0.22, 2)))
        lst = rng.sample(goods, 16)
        pkg_goods[p] = lst
        for g in lst:
            db.execute("insert into [套系商品] ([套系名称],[商品编号],[商品名称],[数量],[成本价]) values (?,?,?,?,?)",
                       (p, g[0], g[1], rng.randint(1, 3), round(g[2] * 0.3, 2)))
    for s in STAFF:
        db.execute("insert into [员工信息] ([员工姓名],[所在部门],[联系电话]) values (?,?,?)",
                   (s, rng.choice(["门市部", "摄影部", "化妆部", "后期部", "数码部"]), phone()))

    # Members: card numbers of two eras (old 5-digit cards, newer phone-number cards).
    cards = []
    seen = set()
    for m in range(MEMBERS):
        c = f"{10000 + m}" if m < 15000 else phone()
        while c in seen:
            c = phone()
        seen.add(c)
        cards.append(c)
    couples = [(name(), name()) for _ in range(MEMBERS)]

    # Orders: booking days in order, but the order numbers are issued by two counters (the studio
    # ran a second branch's numbering for three years) and 4 % were typed in days later.
    days = booking_days()
    order_rows = []
    pays = []
    goods_lines = []
    extra_lines = []
    sales = []
    shoot_staff = []
    states = []
    member_of = [rng.randrange(MEMBERS) if k >= MEMBERS else k for k in range(ORDERS)]
    rng.shuffle(member_of)
    counter_a = 0
    counter_b = 0
    for i, booked in enumerate(days):
        if date(2019, 1, 1) <= booked < date(2022, 1, 1) and rng.random() < 0.3:
            counter_b += 1
            khbh = f"B{booked.year % 100:02d}{counter_b:05d}"
        else:
            counter_a += 1
            khbh = f"{booked.year}{counter_a:06d}"
        member = member_of[i]
        card = cards[member]
        groom, bride = couples[member]
        pkg, price = pick_w(PACKAGES, PACKAGE_WEIGHTS)
        wedding = booked + timedelta(days=rng.randint(-60, 400))
        shot = booked + timedelta(days=int(rng.expovariate(1 / 25)) + 3)
        sel = shot + timedelta(days=int(rng.expovariate(1 / 10)) + 2)
        fin = sel + timedelta(days=int(rng.expovariate(1 / 18)) + 5)
        pick = fin + timedelta(days=int(rng.expovariate(1 / 12)) + 1)
        is_shot = shot <= LAST
        is_sel = sel <= LAST and is_shot
        is_done_day = fin <= LAST
        # Stragglers: couples who never came back for their pictures.
        never = rng.random() < 0.012
        is_pick = pick <= LAST and is_sel and not never
        discount = rng.choice([0, 0, 0, 0, 50, 100, 188, 200, 300, 500]) * 1.0
        extras = []
        if is_sel:
            for _ in range(int(rng.expovariate(1 / 4))):
                g = rng.choice(goods)
                extras.append((g, rng.choice([1, 1, 1, 2, 3])))
        extra_sum = sum(g[2] * q for g, q in extras)
        due = round(price - discount + extra_sum, 2)
        # Payment plan; most pay in full at pickup, some still owe (a few cents to thousands).
        parts = []
        left = due
        steps = [(booked, 0), (shot, 1), (sel, 2), (pick, 3)]
        for day, item in steps:
            if day > LAST or (item == 3 and not is_pick) or (item >= 1 and not is_shot) or (item >= 2 and not is_sel):
                break
            if item == 3:
                amt = left
                if rng.random() < 0.06:
                    amt = round(left - rng.choice([0.5, 10, 100, 500, left / 2]), 2)
            else:
                amt = round(min(left, rng.choice([200, 500, 1000, due * 0.3, due * 0.5])), 2)
            if amt <= 0:
                continue
            left = round(left - amt, 2)
            parts.append((day, item, amt))
            if rng.random() < 0.05:  # a second payment on the same step (top-up)
                extra = round(min(left, rng.uniform(10, 300)), 2)
                if extra > 0:
                    left = round(left - extra, 2)
                    parts.append((day + timedelta(days=rng.randint(0, 3)), 4 if item < 2 else 5, extra))
        paid = round(due - left, 2)
        paid_at = [0.0, 0.0, 0.0, 0.0]
        for day, item, amt in parts:
            paid_at[min(item, 3)] += amt
            who = pick_w(STAFF, STAFF_WEIGHTS)
            pays.append((d(day), card, khbh, PAY_ITEMS[item][0], amt, who, PAY_ITEMS[item][1],
                         rng.choice(["超级用户", "前台", who])))
        if rng.random() < 0.003 and paid > 0:  # a refund
            pays.append((d(min(LAST, pick)), card, khbh, "退款", -round(paid * 0.1, 2), pick_w(STAFF, STAFF_WEIGHTS),
                         "一次业绩", "超级用户"))
        maker = pick_w(STAFF, STAFF_WEIGHTS)
        order_rows.append((
            khbh, maybe(0.15, "S" + str(rng.randint(1, 99999)), None), card, bride, groom, pkg, price, d(wedding),
            maybe(0.1, "0371-" + str(rng.randint(60000000, 69999999))), maybe(0.97, phone()),
            maybe(0.2, "0371-" + str(rng.randint(60000000, 69999999)), None), maybe(0.9, phone()),
            maybe(0.85, address()), maybe(0.7, rng.choice(COMPANIES)), d(booked), d(shot), d(sel), d(pick),
            rng.randint(10, 120) if is_sel else 0, round(paid_at[0], 2), round(paid_at[1], 2), round(paid_at[2], 2),
            round(paid_at[3], 2), maker, pick_w(STAFF, STAFF_WEIGHTS) if is_sel else "", 1, int(is_shot), int(is_sel),
            int(is_pick), pick_w(STAFF, STAFF_WEIGHTS) if is_shot else "", pick_w(STAFF, STAFF_WEIGHTS) if is_sel else "",
            due, paid, round(due - paid, 2), rng.randint(10, 60), rng.randint(40, 400) if is_shot else 0,
            rng.choice(["门市部", "门市部", "网络部", "分店"]), discount, 0.0, round(extra_sum, 2),
            maybe(0.08, name(), ""), memo(), rng.choice(["本市", "本市", "外地", "网络", "老客户", "路过", ""]),
            maybe(0.3, address(), None), maybe(0.3, rng.choice(COMPANIES), None),
            maybe(0.6, d(booked - timedelta(days=rng.randint(8000, 14000))), None), rng.randint(0, 10),
            maybe(0.03, "同意", ""), maybe(0.03, "店长", ""), maker))
        if is_shot:
            shoot_staff.append((card, khbh, d(shot), *[pick_w(STAFF, STAFF_WEIGHTS) if rng.random() < 0.9 else "" for _ in range(6)]))
        if is_sel:
            states.append((card, khbh, *sum(([pick_w(STAFF, STAFF_WEIGHTS), d(sel + timedelta(days=k))] for k in range(8)), [])))
        # Package lines: 6..16 of the package's goods. Some lines finished late, a few forgotten.
        for g in pkg_goods[pkg][: rng.randint(6, 16)]:
            done = is_done_day and is_sel and (rng.random() > 0.004 or is_pick)
            goods_lines.append((card, khbh, g[1], rng.choice([1, 1, 1, 2]), g[0], int(done),
                                d(fin) if done else None, maybe(0.9, pick_w(STAFF, STAFF_WEIGHTS)) if done else "",
                                d(pick) if is_pick else None, int(is_pick), int(done and rng.random() < 0.7)))
            if is_sel:
                sales.append((d(sel), g[0], g[1], 1, 0.0, 0.0, khbh, bride, maker, "摄影套系商品"))
        for g, q in extras:
            done = is_done_day and (rng.random() > 0.01 or is_pick)
            extra_lines.append((card, khbh, g[1], g[2], q, pick_w(STAFF, STAFF_WEIGHTS), g[0], int(done),
                                d(fin) if done else None, pick_w(STAFF, STAFF_WEIGHTS) if done else "",
                                d(pick) if is_pick else None, int(is_pick), int(done)))
            sales.append((d(sel), g[0], g[1], q, g[2], round(g[2] * q, 2), khbh, bride, pick_w(STAFF, STAFF_WEIGHTS),
                          "摄影增加商品"))

    # 4 % of the orders were typed in later than their neighbours: their row ids come at the end.
    late = [r for r in order_rows if rng.random() < 0.04]
    late_set = set(id(r) for r in late)
    order_rows = [r for r in order_rows if id(r) not in late_set] + late
    cols = ("[客户编号],[手工编号],[会员编号],[女宾姓名],[男宾姓名],[套系名称],[套系价格],[结婚日期],[女宾固定电话],[女宾手机],"
            "[男宾电话],[男宾手机],[通信地址],[工作单位],[预约时间],[拍照时间],[选片时间],[取件时间],[选片张数],[预约收款],"
            "[拍照收款],[选片收款],[取件收款],[制单人],[二次制单],[预约],[拍照],[选片],[取件],[拍照收款人],[选片收款人],[应收款],"
            "[已收款],[欠款],[套系张数],[拍照张数],[定单部门],[套系打折],[套系补款],[补款总额],[推荐人员],[备注信息],[客源地],"
            "[女宾通信地址],[女宾工作单位],[出生日期],[赠送张数],[审核意见],[审核人],[操作人员]")
    db.executemany(f"insert into [摄影流程] ({cols}) values ({','.join('?' * 50)})", order_rows)
    # Payments in the order they were taken, across all orders.
    pays.sort(key=lambda p: p[0])
    db.executemany("insert into [交款明细] ([交款时间],[会员编号],[客户编号],[交款项目],[金额],[门市人员],[业绩项目],[操作人员])"
                   " values (?,?,?,?,?,?,?,?)", pays)
    db.executemany("insert into [摄影套系商品] ([会员编号],[客户编号],[商品名称],[数量],[商品编号],[制作完成],[完成日期],[负责人],"
                   "[取件日期],[取件],[出库]) values (?,?,?,?,?,?,?,?,?,?,?)", goods_lines)
    db.executemany("insert into [摄影增加商品] ([会员编号],[客户编号],[商品名称],[单价],[数量],[服务人员],[商品编号],[制作完成],"
                   "[完成日期],[负责人],[取件日期],[取件],[出库]) values (?,?,?,?,?,?,?,?,?,?,?,?,?)", extra_lines)
    sales.sort(key=lambda s: s[0])
    db.executemany("insert into [销售单明细] values (?,?,?,?,?,?,?,?,?,?)", sales)
    db.executemany("insert into [拍照服务人员] ([会员卡号],[客户编号],[拍照日期],[摄影师],[摄影助理],[化妆师],[化妆助理],[数码美工],"
                   "[美工助理]) values (?,?,?,?,?,?,?,?,?)", shoot_staff)
    db.executemany("insert into [客户状态] values (" + ",".join("?" * 18) + ")", states)
    spent = {}
    for p in pays:
        spent[p[1]] = spent.get(p[1], 0.0) + p[4]
    db.executemany("insert into [贵宾信息] ([会员卡号],[身份证号],[男宾姓名],[女宾姓名],[联系电话],[消费汇总],[会员积分],[积分返利],"
                   "[剩余积分],[照片]) values (?,?,?,?,?,?,?,?,?,?)",
                   [(c, maybe(0.5, "41" + str(rng.randint(10**15, 10**16 - 1)), None), couples[k][0], couples[k][1],
                     phone(), round(spent.get(c, 0.0), 2), float(int(spent.get(c, 0.0) / 10)), 0.0,
                     float(int(spent.get(c, 0.0) / 10)), maybe(0.02, "/photos/" + c + ".jpg", ""))
                    for k, c in enumerate(cards)])
    for _, sql in idx:
        db.execute(sql)
    db.commit()
    counts = {t: db.execute(f"select count(*) from [{t}]").fetchone()[0]
              for t in ("摄影流程", "交款明细", "摄影套系商品", "摄影增加商品", "销售单明细", "贵宾信息", "拍照服务人员")}
    db.close()
    password = os.environ.get("PELM_DB_PASSWORD") or "pq35mz91bkse"
    script = (f"ATTACH DATABASE '{out}' AS enc KEY '{password}';\n"
              "SELECT sqlcipher_export('enc');\n"
              "PRAGMA enc.user_version = 1;\n"
              "DETACH DATABASE enc;\n")
    subprocess.run(["sqlcipher", plain], input=script.encode(), check=True, stdout=subprocess.DEVNULL)
    os.remove(plain)
    print(out, ", ".join(f"{k} {v}" for k, v in counts.items()))


if __name__ == "__main__":
    main()
