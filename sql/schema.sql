PRAGMA user_version = 6;

-- Studio management database: tables, column order and indexes.
-- Rows refer to one another by value (order number, card number, goods code,
-- package name, staff name, operator name); no foreign keys and no unique
-- constraints: the program checks duplicates itself.
-- Version 2: every table with MONEY_REAL columns has two triggers that store
-- its amounts in cents. They are made from the declared types by the data
-- layer (installMoneyTriggers) when a file is built or upgraded from version 1,
-- not written here.
-- Version 3: a position stored without a discount right (职位信息.打折权限)
-- holds 1, no discount; before, its default 0 meant no limit.
-- Version 4: the indexes marked below for the lists and sums of a ten-year
-- file (an older file gets them from the upgrade step), planner statistics
-- (ANALYZE) in every file built or upgraded, and 4096-byte pages.
-- Version 5: the payments' index on day and amount, from which the income
-- chart sums a year, in place of the index on the day alone.
-- Version 6: partial indexes on the owing photo orders and the single-item
-- orders not yet picked up, so that their lists read only those rows.
-- Declared types: TEXT / MEMO_TEXT (long text), INTEGER, MONEY_REAL (yuan),
-- REAL (points, rates, averages), BOOL_INT (0/1), DATE_TEXT ('yyyy-mm-dd'),
-- DATETIME_TEXT ('yyyy-mm-dd hh:mm:ss').

------------------------------------------------------------------------
-- Photo orders, goods lines and payments
------------------------------------------------------------------------

-- Photo order: one row per booking, from booking to pickup.
CREATE TABLE [摄影流程] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户编号]     TEXT DEFAULT '',
    [手工编号]     TEXT DEFAULT '',
    [会员编号]     TEXT DEFAULT '',
    [女宾姓名]     TEXT DEFAULT '',
    [男宾姓名]     TEXT DEFAULT '',
    [套系名称]     TEXT DEFAULT '',
    [套系价格]     MONEY_REAL DEFAULT 0,
    [结婚日期]     DATE_TEXT,
    [女宾固定电话] TEXT DEFAULT '',
    [女宾手机]     TEXT DEFAULT '',
    [男宾电话]     TEXT DEFAULT '',
    [男宾手机]     TEXT DEFAULT '',
    [通信地址]     TEXT DEFAULT '',
    [工作单位]     TEXT DEFAULT '',
    [预约时间]     DATE_TEXT,
    [拍照时间]     DATE_TEXT,
    [选片时间]     DATE_TEXT,
    [取件时间]     DATE_TEXT,
    [选片张数]     INTEGER DEFAULT 0,
    [预约收款]     MONEY_REAL DEFAULT 0,
    [拍照收款]     MONEY_REAL DEFAULT 0,
    [选片收款]     MONEY_REAL DEFAULT 0,
    [取件收款]     MONEY_REAL DEFAULT 0,
    [制单人]       TEXT DEFAULT '',
    [二次制单]     TEXT DEFAULT '',
    [预约]         BOOL_INT DEFAULT 0,
    [拍照]         BOOL_INT DEFAULT 0,
    [选片]         BOOL_INT DEFAULT 0,
    [取件]         BOOL_INT DEFAULT 0,
    [拍照收款人]   TEXT DEFAULT '',
    [选片收款人]   TEXT DEFAULT '',
    [应收款]       MONEY_REAL DEFAULT 0,
    [已收款]       MONEY_REAL DEFAULT 0,
    [欠款]         MONEY_REAL DEFAULT 0,
    [套系张数]     INTEGER DEFAULT 0,
    [拍照张数]     INTEGER DEFAULT 0,
    [定单部门]     TEXT DEFAULT '',
    [套系打折]     MONEY_REAL DEFAULT 0,
    [套系补款]     MONEY_REAL DEFAULT 0,
    [补款总额]     MONEY_REAL DEFAULT 0,
    [推荐人员]     TEXT DEFAULT '',
    [备注信息]     MEMO_TEXT DEFAULT '',
    [客源地]       TEXT DEFAULT '',
    [女宾通信地址] TEXT DEFAULT '',
    [女宾工作单位] TEXT DEFAULT '',
    [出生日期]     DATE_TEXT,
    [赠送张数]     INTEGER DEFAULT 0,
    [审核意见]     TEXT DEFAULT '',
    [审核人]       TEXT DEFAULT '',
    [操作人员]     TEXT DEFAULT ''
);
CREATE INDEX [ix_摄影流程_客户编号] ON [摄影流程] ([客户编号]);
CREATE INDEX [ix_摄影流程_会员编号] ON [摄影流程] ([会员编号]);
CREATE INDEX [ix_摄影流程_推荐人员] ON [摄影流程] ([推荐人员]);
CREATE INDEX [ix_摄影流程_套系名称] ON [摄影流程] ([套系名称]);
CREATE INDEX [ix_摄影流程_预约时间] ON [摄影流程] ([预约时间]);
CREATE INDEX [ix_摄影流程_拍照时间] ON [摄影流程] ([拍照时间]);
CREATE INDEX [ix_摄影流程_选片时间] ON [摄影流程] ([选片时间]);
CREATE INDEX [ix_摄影流程_取件时间] ON [摄影流程] ([取件时间]);
CREATE INDEX [ix_摄影流程_结婚日期] ON [摄影流程] ([结婚日期]);
-- Open orders by card (the open-order finder) and pickups due by day, overdue ones first.
CREATE INDEX [ix_摄影流程_取件_会员编号] ON [摄影流程] ([取件],[会员编号]);
CREATE INDEX [ix_摄影流程_取件_取件时间] ON [摄影流程] ([取件],[取件时间]);
-- The owing orders by card (the customer query's list of owing customers).
CREATE INDEX [ix_摄影流程_会员编号_欠款] ON [摄影流程] ([会员编号]) WHERE [欠款]<>0;

-- Production-step log of a photo order: eight steps, each with the employee
-- who did it and the day it was done.
CREATE TABLE [客户状态] (
    [会员编号]     TEXT DEFAULT '',
    [客户编号]     TEXT DEFAULT '',
    [导入片]       TEXT DEFAULT '',
    [导入片时间]   DATE_TEXT,
    [粗选]         TEXT DEFAULT '',
    [粗选时间]     DATE_TEXT,
    [调色]         TEXT DEFAULT '',
    [调色时间]     DATE_TEXT,
    [核对]         TEXT DEFAULT '',
    [核对时间]     DATE_TEXT,
    [选片]         TEXT DEFAULT '',
    [选片时间]     DATE_TEXT,
    [美工]         TEXT DEFAULT '',
    [美工时间]     DATE_TEXT,
    [装裱]         TEXT DEFAULT '',
    [装裱时间]     DATE_TEXT,
    [验收]         TEXT DEFAULT '',
    [验收时间]     DATE_TEXT
);
CREATE INDEX [ix_客户状态_客户编号] ON [客户状态] ([客户编号]);
CREATE INDEX [ix_客户状态_会员编号] ON [客户状态] ([会员编号]);

-- Shoot staff of a photo order (at most one row per order).
CREATE TABLE [拍照服务人员] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [拍照日期] DATE_TEXT,
    [摄影师]   TEXT DEFAULT '',
    [摄影助理] TEXT DEFAULT '',
    [化妆师]   TEXT DEFAULT '',
    [化妆助理] TEXT DEFAULT '',
    [数码美工] TEXT DEFAULT '',
    [美工助理] TEXT DEFAULT ''
);
CREATE INDEX [ix_拍照服务人员_客户编号] ON [拍照服务人员] ([客户编号]);
CREATE INDEX [ix_拍照服务人员_会员卡号] ON [拍照服务人员] ([会员卡号]);
CREATE INDEX [ix_拍照服务人员_拍照日期] ON [拍照服务人员] ([拍照日期]);

-- Goods included in an order's package, one row per goods line.
CREATE TABLE [摄影套系商品] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [会员编号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [商品编号] TEXT DEFAULT '',
    [制作完成] BOOL_INT DEFAULT 0,
    [完成日期] DATE_TEXT,
    [负责人]   TEXT DEFAULT '',
    [取件日期] DATE_TEXT,
    [取件]     BOOL_INT DEFAULT 0,
    [出库]     BOOL_INT DEFAULT 0
);
CREATE INDEX [ix_摄影套系商品_客户编号] ON [摄影套系商品] ([客户编号]);
CREATE INDEX [ix_摄影套系商品_会员编号] ON [摄影套系商品] ([会员编号]);
CREATE INDEX [ix_摄影套系商品_商品编号] ON [摄影套系商品] ([商品编号]);
CREATE INDEX [ix_摄影套系商品_取件日期] ON [摄影套系商品] ([取件日期]);
-- Only the unfinished lines, which stay few however many are finished: the unfinished-goods lists
-- (written "[制作完成]=0" so that the planner can use it).
CREATE INDEX [ix_摄影套系商品_制作完成] ON [摄影套系商品] ([制作完成]) WHERE [制作完成]=0;

-- Extra goods bought on top of the package, one row per goods line.
CREATE TABLE [摄影增加商品] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [会员编号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [制作完成] BOOL_INT DEFAULT 0,
    [完成日期] DATE_TEXT,
    [负责人]   TEXT DEFAULT '',
    [取件日期] DATE_TEXT,
    [取件]     BOOL_INT DEFAULT 0,
    [出库]     BOOL_INT DEFAULT 0
);
CREATE INDEX [ix_摄影增加商品_客户编号] ON [摄影增加商品] ([客户编号]);
CREATE INDEX [ix_摄影增加商品_会员编号] ON [摄影增加商品] ([会员编号]);
CREATE INDEX [ix_摄影增加商品_商品编号] ON [摄影增加商品] ([商品编号]);
CREATE INDEX [ix_摄影增加商品_取件日期] ON [摄影增加商品] ([取件日期]);
CREATE INDEX [ix_摄影增加商品_制作完成] ON [摄影增加商品] ([制作完成]) WHERE [制作完成]=0;

-- Package goods the couple gave up in exchange (credited at the selling price).
CREATE TABLE [摄影替换商品] (
    [会员编号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [商品编号] TEXT DEFAULT ''
);
CREATE INDEX [ix_摄影替换商品_客户编号] ON [摄影替换商品] ([客户编号]);
CREATE INDEX [ix_摄影替换商品_会员编号] ON [摄影替换商品] ([会员编号]);
CREATE INDEX [ix_摄影替换商品_商品编号] ON [摄影替换商品] ([商品编号]);

-- Payment ledger of every business: one row per payment or refund.
CREATE TABLE [交款明细] (
    [会员编号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [交款项目] TEXT DEFAULT '',
    [金额]     MONEY_REAL DEFAULT 0,
    [交款时间] DATE_TEXT,
    [门市人员] TEXT DEFAULT '',
    [业绩项目] TEXT DEFAULT '',
    [操作人员] TEXT DEFAULT ''
);
CREATE INDEX [ix_交款明细_客户编号] ON [交款明细] ([客户编号]);
CREATE INDEX [ix_交款明细_会员编号] ON [交款明细] ([会员编号]);
CREATE INDEX [ix_交款明细_交款时间_金额] ON [交款明细] ([交款时间],[金额]);
-- A staff member's payments of one share in a period (the staff-performance sums).
CREATE INDEX [ix_交款明细_门市人员_业绩项目_交款时间] ON [交款明细] ([门市人员],[业绩项目],[交款时间]);

-- Cancellation record: one row per cancellation reason chosen.
CREATE TABLE [退单客户] (
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [退单原因] TEXT DEFAULT '',
    [退单备注] TEXT DEFAULT '',
    [退单日期] DATE_TEXT
);
CREATE INDEX [ix_退单客户_客户编号] ON [退单客户] ([客户编号]);
CREATE INDEX [ix_退单客户_会员卡号] ON [退单客户] ([会员卡号]);
CREATE INDEX [ix_退单客户_退单日期] ON [退单客户] ([退单日期]);

-- Shooting requirements of a customer (at most one row per order).
CREATE TABLE [拍摄需求] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [调查日期] DATE_TEXT,
    [客户编号] TEXT DEFAULT '',
    [手工编号] TEXT DEFAULT '',
    [会员编号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [套系名称] TEXT DEFAULT '',
    [套系价格] MONEY_REAL DEFAULT 0,
    [拍摄需求] MEMO_TEXT DEFAULT ''
);
CREATE INDEX [ix_拍摄需求_客户编号] ON [拍摄需求] ([客户编号]);
CREATE INDEX [ix_拍摄需求_会员编号] ON [拍摄需求] ([会员编号]);
CREATE INDEX [ix_拍摄需求_调查日期] ON [拍摄需求] ([调查日期]);

------------------------------------------------------------------------
-- Catalogue, stock, staff and settings
------------------------------------------------------------------------

-- Package catalogue.
CREATE TABLE [套系名称] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [套系名称] TEXT DEFAULT '',
    [套系价格] MONEY_REAL DEFAULT 0,
    [赠送张数] INTEGER DEFAULT 0,
    [套系成本] MONEY_REAL DEFAULT 0
);
CREATE INDEX [ix_套系名称_套系名称] ON [套系名称] ([套系名称]);

-- Goods included in a package.
CREATE TABLE [套系商品] (
    [套系名称] TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [成本价]   MONEY_REAL DEFAULT 0
);
CREATE INDEX [ix_套系商品_套系名称] ON [套系商品] ([套系名称]);
CREATE INDEX [ix_套系商品_商品编号] ON [套系商品] ([商品编号]);

-- Goods categories: physical goods (实物商品) or services (虚拟商品).
CREATE TABLE [商品类型] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [商品类型] TEXT DEFAULT '',
    [商品属性] TEXT DEFAULT ''
);
CREATE INDEX [ix_商品类型_商品类型] ON [商品类型] ([商品类型]);

-- Goods and their stock.
CREATE TABLE [商品信息] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单位]     TEXT DEFAULT '',
    [进价]     MONEY_REAL DEFAULT 0,
    [卖价]     MONEY_REAL DEFAULT 0,
    [商品分类] TEXT DEFAULT '',
    [商品属性] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [面积]     INTEGER DEFAULT 0,
    [备注]     TEXT DEFAULT ''
);
CREATE INDEX [ix_商品信息_商品编号] ON [商品信息] ([商品编号]);
CREATE INDEX [ix_商品信息_商品名称] ON [商品信息] ([商品名称]);
CREATE INDEX [ix_商品信息_商品分类] ON [商品信息] ([商品分类]);

-- Stock-in lines.
CREATE TABLE [进货单明细] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [进货日期] DATE_TEXT,
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [单价]     MONEY_REAL DEFAULT 0,
    [总金额]   MONEY_REAL DEFAULT 0,
    [供货商]   TEXT DEFAULT '',
    [经办人]   TEXT DEFAULT '',
    [备注信息] TEXT DEFAULT ''
);
CREATE INDEX [ix_进货单明细_进货日期] ON [进货单明细] ([进货日期]);
CREATE INDEX [ix_进货单明细_商品编号] ON [进货单明细] ([商品编号]);

-- Goods leaving the studio: issues at post-production, single-item pickups,
-- goods redeemed with points.
CREATE TABLE [销售单明细] (
    [销售日期] DATE_TEXT,
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [单价]     MONEY_REAL DEFAULT 0,
    [总金额]   MONEY_REAL DEFAULT 0,
    [客户编号] TEXT DEFAULT '',
    [客户姓名] TEXT DEFAULT '',
    [门市人员] TEXT DEFAULT '',
    [销售途径] TEXT DEFAULT ''
);
CREATE INDEX [ix_销售单明细_销售日期] ON [销售单明细] ([销售日期]);
CREATE INDEX [ix_销售单明细_商品编号] ON [销售单明细] ([商品编号]);
-- One goods name's sales in a period, by staff member; one staff member's sales in a period.
CREATE INDEX [ix_销售单明细_商品名称_销售日期] ON [销售单明细] ([商品名称],[销售日期]);
CREATE INDEX [ix_销售单明细_商品名称_门市人员_销售日期] ON [销售单明细] ([商品名称],[门市人员],[销售日期]);
CREATE INDEX [ix_销售单明细_门市人员_销售日期] ON [销售单明细] ([门市人员],[销售日期]);
CREATE INDEX [ix_销售单明细_客户编号] ON [销售单明细] ([客户编号]);

-- Suppliers.
CREATE TABLE [供货商] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [供货商名称]   TEXT DEFAULT '',
    [联系人]       TEXT DEFAULT '',
    [联系电话]     TEXT DEFAULT '',
    [联系地址]     TEXT DEFAULT '',
    [备注]         TEXT DEFAULT '',
    [我方应付金额] MONEY_REAL DEFAULT 0
);
CREATE INDEX [ix_供货商_供货商名称] ON [供货商] ([供货商名称]);

-- Employees.
CREATE TABLE [员工信息] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [员工姓名] TEXT DEFAULT '',
    [出生日期] DATE_TEXT,
    [身份证号] TEXT DEFAULT '',
    [联系电话] TEXT DEFAULT '',
    [通讯地址] TEXT DEFAULT '',
    [合同日期] DATE_TEXT,
    [岗位级别] TEXT DEFAULT '',
    [所在部门] TEXT DEFAULT '',
    [岗位工资] MONEY_REAL DEFAULT 0,
    [基本工资] MONEY_REAL DEFAULT 0,
    [医疗保险] MONEY_REAL DEFAULT 0,
    [养老保险] MONEY_REAL DEFAULT 0,
    [工龄工资] MONEY_REAL DEFAULT 0,
    [照片]     TEXT DEFAULT '',
    [备注]     TEXT DEFAULT ''
);
CREATE INDEX [ix_员工信息_员工姓名] ON [员工信息] ([员工姓名]);
CREATE INDEX [ix_员工信息_所在部门] ON [员工信息] ([所在部门]);

-- Departments.
CREATE TABLE [部门名称] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [部门名称] TEXT DEFAULT ''
);

-- Positions with their discount right (lowest ratio of charged to list price;
-- 0 = no limit, 1 = no discount; a row stored without one may not discount) and free-gift right.
CREATE TABLE [职位信息] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [职位]     TEXT DEFAULT '',
    [打折权限] REAL DEFAULT 1,
    [赠送商品] BOOL_INT DEFAULT 0
);
CREATE INDEX [ix_职位信息_职位] ON [职位信息] ([职位]);

-- VIP settings, exactly one row: VIP threshold, yuan per point, commission mode.
CREATE TABLE [贵宾条件] (
    [消费金额] MONEY_REAL DEFAULT 0,
    [消费积分] MONEY_REAL DEFAULT 0,
    [提成方式] INTEGER DEFAULT 0
);

-- Shooting-requirement questions and their answers.
CREATE TABLE [需求问题] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户需求问题] TEXT DEFAULT ''
);
CREATE TABLE [需求答案] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [需求答案]     TEXT DEFAULT '',
    [客户需求问题] TEXT DEFAULT ''
);
CREATE INDEX [ix_需求答案_客户需求问题] ON [需求答案] ([客户需求问题]);

-- Customer origins.
CREATE TABLE [客源地] (
    [编号]   INTEGER PRIMARY KEY AUTOINCREMENT,
    [客源地] TEXT DEFAULT ''
);

-- Cancellation reasons.
CREATE TABLE [退单原因] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [退单原因] TEXT DEFAULT ''
);

-- The five satisfaction grades with their scores.
CREATE TABLE [满意度] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户评定] TEXT DEFAULT '',
    [对应分数] INTEGER DEFAULT 0
);

-- Item texts of the in-store survey (fixed number of rows each).
CREATE TABLE [入店原因] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [入店原因] TEXT DEFAULT ''
);
CREATE TABLE [比较影楼] (
    [编号]       INTEGER PRIMARY KEY AUTOINCREMENT,
    [比较过的影楼] TEXT DEFAULT ''
);
CREATE TABLE [选择本店] (
    [编号]             INTEGER PRIMARY KEY AUTOINCREMENT,
    [最终选择本店的原因] TEXT DEFAULT ''
);
CREATE TABLE [本店感觉] (
    [编号]       INTEGER PRIMARY KEY AUTOINCREMENT,
    [对本店的感觉] TEXT DEFAULT ''
);

-- Videography shooting types and make-up types.
CREATE TABLE [拍摄类型] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [拍摄类型] TEXT DEFAULT ''
);
CREATE TABLE [化妆类型] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [化妆类型] TEXT DEFAULT ''
);

-- Items of fixed and operating expenses.
CREATE TABLE [费用项目] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [项目名称] TEXT DEFAULT ''
);

------------------------------------------------------------------------
-- Side businesses, members and surveys
------------------------------------------------------------------------

-- Wedding-dress rental or sale ("ZS" orders).
CREATE TABLE [婚纱租售] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户编号] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [女宾手机] TEXT DEFAULT '',
    [联系地址] TEXT DEFAULT '',
    [租售状态] TEXT DEFAULT '',
    [婚纱编号] TEXT DEFAULT '',
    [试穿时间] DATE_TEXT,
    [结婚时间] DATE_TEXT,
    [取件时间] DATETIME_TEXT,
    [还件时间] DATETIME_TEXT,
    [修改尺寸] TEXT DEFAULT '',
    [押金]     MONEY_REAL DEFAULT 0,
    [返还押金] MONEY_REAL DEFAULT 0,
    [一次交款] MONEY_REAL DEFAULT 0,
    [二次交款] MONEY_REAL DEFAULT 0,
    [三次交款] MONEY_REAL DEFAULT 0,
    [实际价格] MONEY_REAL DEFAULT 0,
    [门市负责] TEXT DEFAULT '',
    [流程备注] TEXT DEFAULT '',
    [还件]     BOOL_INT DEFAULT 0,
    [欠款]     MONEY_REAL DEFAULT 0
);
CREATE INDEX [ix_婚纱租售_客户编号] ON [婚纱租售] ([客户编号]);
CREATE INDEX [ix_婚纱租售_婚纱编号] ON [婚纱租售] ([婚纱编号]);
CREATE INDEX [ix_婚纱租售_试穿时间] ON [婚纱租售] ([试穿时间]);
CREATE INDEX [ix_婚纱租售_取件时间] ON [婚纱租售] ([取件时间]);
CREATE INDEX [ix_婚纱租售_还件时间] ON [婚纱租售] ([还件时间]);

-- Dress stock.
CREATE TABLE [婚纱库] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [婚纱编号] TEXT DEFAULT '',
    [婚纱名称] TEXT DEFAULT '',
    [颜色]     TEXT DEFAULT '',
    [单位]     TEXT DEFAULT '',
    [进价]     MONEY_REAL DEFAULT 0,
    [租价]     MONEY_REAL DEFAULT 0,
    [售价]     MONEY_REAL DEFAULT 0,
    [腰围胸围] TEXT DEFAULT '',
    [已售]     BOOL_INT DEFAULT 0,
    [备注]     TEXT DEFAULT '',
    [照片]     TEXT DEFAULT ''
);
CREATE INDEX [ix_婚纱库_婚纱编号] ON [婚纱库] ([婚纱编号]);

-- Wedding videography orders ("SX" orders).
CREATE TABLE [婚礼摄像] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户编号] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [预约日期] DATE_TEXT,
    [结婚日期] DATE_TEXT,
    [拍摄时间] DATETIME_TEXT,
    [拍摄类型] TEXT DEFAULT '',
    [价格]     MONEY_REAL DEFAULT 0,
    [定金]     MONEY_REAL DEFAULT 0,
    [男宾地址] TEXT DEFAULT '',
    [女宾地址] TEXT DEFAULT '',
    [摄像师]   TEXT DEFAULT '',
    [补款]     MONEY_REAL DEFAULT 0,
    [光盘张数] TEXT DEFAULT '',
    [流程备注] TEXT DEFAULT ''
);
CREATE INDEX [ix_婚礼摄像_客户编号] ON [婚礼摄像] ([客户编号]);
CREATE INDEX [ix_婚礼摄像_预约日期] ON [婚礼摄像] ([预约日期]);
CREATE INDEX [ix_婚礼摄像_拍摄时间] ON [婚礼摄像] ([拍摄时间]);

-- Bridal make-up orders ("XN" orders).
CREATE TABLE [新娘妆] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户编号] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [预约日期] DATE_TEXT,
    [结婚日期] DATE_TEXT,
    [化妆时间] DATETIME_TEXT,
    [化妆类型] TEXT DEFAULT '',
    [价格]     MONEY_REAL DEFAULT 0,
    [定金]     MONEY_REAL DEFAULT 0,
    [男宾地址] TEXT DEFAULT '',
    [女宾地址] TEXT DEFAULT '',
    [化妆师]   TEXT DEFAULT '',
    [补款]     MONEY_REAL DEFAULT 0,
    [流程备注] TEXT DEFAULT ''
);
CREATE INDEX [ix_新娘妆_客户编号] ON [新娘妆] ([客户编号]);
CREATE INDEX [ix_新娘妆_预约日期] ON [新娘妆] ([预约日期]);
CREATE INDEX [ix_新娘妆_化妆时间] ON [新娘妆] ([化妆时间]);

-- Single-item (non-package) orders ("LW" orders).
CREATE TABLE [单项收入] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [客户编号]     TEXT DEFAULT '',
    [客户姓名]     TEXT DEFAULT '',
    [客户电话]     TEXT DEFAULT '',
    [客户地址]     TEXT DEFAULT '',
    [客户欠款]     MONEY_REAL DEFAULT 0,
    [定金收款]     MONEY_REAL DEFAULT 0,
    [定金收款时间] DATE_TEXT,
    [取件收款]     MONEY_REAL DEFAULT 0,
    [取件收款时间] DATE_TEXT,
    [取件日期]     DATE_TEXT,
    [门市人员]     TEXT DEFAULT '',
    [是否已经取走] BOOL_INT DEFAULT 0,
    [备注]         TEXT DEFAULT ''
);
CREATE INDEX [ix_单项收入_客户编号] ON [单项收入] ([客户编号]);
CREATE INDEX [ix_单项收入_定金收款时间] ON [单项收入] ([定金收款时间]);
CREATE INDEX [ix_单项收入_取件收款时间] ON [单项收入] ([取件收款时间]);
CREATE INDEX [ix_单项收入_取件日期] ON [单项收入] ([取件日期]);
-- The orders not yet picked up (the single-item window's order list).
CREATE INDEX [ix_单项收入_是否已经取走] ON [单项收入] ([是否已经取走]) WHERE [是否已经取走]=0;

-- Goods lines of a single-item order.
CREATE TABLE [单项收入明细] (
    [客户编号] TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT ''
);
CREATE INDEX [ix_单项收入明细_客户编号] ON [单项收入明细] ([客户编号]);
CREATE INDEX [ix_单项收入明细_商品编号] ON [单项收入明细] ([商品编号]);

-- VIP members with their consumption and points.
CREATE TABLE [贵宾信息] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [会员卡号] TEXT DEFAULT '',
    [身份证号] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [联系电话] TEXT DEFAULT '',
    [消费汇总] MONEY_REAL DEFAULT 0,
    [会员积分] REAL DEFAULT 0,
    [积分返利] REAL DEFAULT 0,
    [剩余积分] REAL DEFAULT 0,
    [照片]     TEXT DEFAULT ''
);
CREATE INDEX [ix_贵宾信息_会员卡号] ON [贵宾信息] ([会员卡号]);

-- Goods redeemed with points, one row per redeemed line.
CREATE TABLE [兑换商品记录] (
    [返利时间] DATETIME_TEXT,
    [会员卡号] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [联系电话] TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT ''
);
CREATE INDEX [ix_兑换商品记录_会员卡号] ON [兑换商品记录] ([会员卡号]);
CREATE INDEX [ix_兑换商品记录_商品编号] ON [兑换商品记录] ([商品编号]);
CREATE INDEX [ix_兑换商品记录_返利时间] ON [兑换商品记录] ([返利时间]);

-- In-store survey, one row per survey.
CREATE TABLE [客户调查] (
    [编号]             INTEGER PRIMARY KEY AUTOINCREMENT,
    [调查日期]           DATE_TEXT,
    [客户编号]           TEXT DEFAULT '',
    [手工编号]           TEXT DEFAULT '',
    [会员编号]           TEXT DEFAULT '',
    [女宾姓名]           TEXT DEFAULT '',
    [男宾姓名]           TEXT DEFAULT '',
    [套系名称]           TEXT DEFAULT '',
    [套系价格]           MONEY_REAL DEFAULT 0,
    [入店原因调查]       TEXT DEFAULT '',
    [比较过几家影楼]     TEXT DEFAULT '',
    [最终选择本店的原因] TEXT DEFAULT '',
    [对本店的感觉]       TEXT DEFAULT ''
);
CREATE INDEX [ix_客户调查_调查日期] ON [客户调查] ([调查日期]);
CREATE INDEX [ix_客户调查_客户编号] ON [客户调查] ([客户编号]);
CREATE INDEX [ix_客户调查_会员编号] ON [客户调查] ([会员编号]);
CREATE INDEX [ix_客户调查_套系名称] ON [客户调查] ([套系名称]);

-- Answer counters of the four survey question groups (times each caption was ticked).
CREATE TABLE [客户调查入店原因] (
    [调查项目] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0
);
CREATE INDEX [ix_客户调查入店原因_调查项目] ON [客户调查入店原因] ([调查项目]);
CREATE TABLE [客户调查比较影楼] (
    [调查项目] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0
);
CREATE INDEX [ix_客户调查比较影楼_调查项目] ON [客户调查比较影楼] ([调查项目]);
CREATE TABLE [客户调查选择本店] (
    [调查项目] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0
);
CREATE INDEX [ix_客户调查选择本店_调查项目] ON [客户调查选择本店] ([调查项目]);
CREATE TABLE [客户调查本店感觉] (
    [调查项目] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0
);
CREATE INDEX [ix_客户调查本店感觉_调查项目] ON [客户调查本店感觉] ([调查项目]);

-- Satisfaction answers: one row per graded role of one survey.
CREATE TABLE [客户调查满意度] (
    [调查时间] DATE_TEXT,
    [职务]     TEXT DEFAULT '',
    [员工姓名] TEXT DEFAULT '',
    [满意度]   TEXT DEFAULT ''
);
CREATE INDEX [ix_客户调查满意度_调查时间] ON [客户调查满意度] ([调查时间]);
CREATE INDEX [ix_客户调查满意度_员工姓名] ON [客户调查满意度] ([员工姓名]);

-- Free comments of the satisfaction survey.
CREATE TABLE [客户调查意见建议] (
    [调查时间] DATE_TEXT,
    [意见建议] TEXT DEFAULT ''
);

-- Walk-in visitor register.
CREATE TABLE [值柜] (
    [编号]       INTEGER PRIMARY KEY AUTOINCREMENT,
    [男宾姓名]   TEXT DEFAULT '',
    [女宾姓名]   TEXT DEFAULT '',
    [联系电话]   TEXT DEFAULT '',
    [结婚日期]   DATE_TEXT,
    [工作单位]   TEXT DEFAULT '',
    [联系地址]   TEXT DEFAULT '',
    [洽谈成功率] TEXT DEFAULT '',
    [进店时间]   DATE_TEXT,
    [是否跟单]   TEXT DEFAULT '',
    [比较影楼]   MEMO_TEXT DEFAULT '',
    [交谈内容]   MEMO_TEXT DEFAULT '',
    [值柜门市]   TEXT DEFAULT ''
);
CREATE INDEX [ix_值柜_进店时间] ON [值柜] ([进店时间]);
CREATE INDEX [ix_值柜_值柜门市] ON [值柜] ([值柜门市]);

------------------------------------------------------------------------
-- Finance
------------------------------------------------------------------------

-- Petty-cash expenses.
CREATE TABLE [现金支出] (
    [支出原因] TEXT DEFAULT '',
    [支出金额] MONEY_REAL DEFAULT 0,
    [支款人]   TEXT DEFAULT '',
    [支出日期] DATE_TEXT
);
CREATE INDEX [ix_现金支出_支出日期] ON [现金支出] ([支出日期]);

-- Fixed and operating expenses.
CREATE TABLE [固定费用支出] (
    [项目] TEXT DEFAULT '',
    [金额] MONEY_REAL DEFAULT 0,
    [日期] DATE_TEXT
);
CREATE INDEX [ix_固定费用支出_日期] ON [固定费用支出] ([日期]);

-- Rewards of employees.
CREATE TABLE [员工奖励] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [员工姓名] TEXT DEFAULT '',
    [奖励原因] TEXT DEFAULT '',
    [奖励金额] MONEY_REAL DEFAULT 0,
    [奖励日期] DATE_TEXT,
    [经理签字] TEXT DEFAULT ''
);
CREATE INDEX [ix_员工奖励_员工姓名] ON [员工奖励] ([员工姓名]);
CREATE INDEX [ix_员工奖励_奖励日期] ON [员工奖励] ([奖励日期]);

-- Penalties of employees.
CREATE TABLE [员工处罚] (
    [编号]     INTEGER PRIMARY KEY AUTOINCREMENT,
    [员工姓名] TEXT DEFAULT '',
    [处罚原因] TEXT DEFAULT '',
    [处罚金额] MONEY_REAL DEFAULT 0,
    [处罚日期] DATE_TEXT,
    [经理签字] TEXT DEFAULT ''
);
CREATE INDEX [ix_员工处罚_员工姓名] ON [员工处罚] ([员工姓名]);
CREATE INDEX [ix_员工处罚_处罚日期] ON [员工处罚] ([处罚日期]);

-- Commission brackets by completed amount (rates as fractions, 1% = 0.01).
CREATE TABLE [金额业绩提成] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [满以下金额]   MONEY_REAL DEFAULT 0,
    [一次业绩提成] REAL DEFAULT 0,
    [二次业绩提成] REAL DEFAULT 0
);
CREATE INDEX [ix_金额业绩提成_满以下金额] ON [金额业绩提成] ([满以下金额]);

-- Commission rates per employee.
CREATE TABLE [员工业绩提成] (
    [编号]         INTEGER PRIMARY KEY AUTOINCREMENT,
    [员工姓名]     TEXT DEFAULT '',
    [一次业绩提成] REAL DEFAULT 0,
    [二次业绩提成] REAL DEFAULT 0
);
CREATE INDEX [ix_员工业绩提成_员工姓名] ON [员工业绩提成] ([员工姓名]);

------------------------------------------------------------------------
-- Work tables: the goods of the order being edited, filled by column position
------------------------------------------------------------------------

-- Package goods of the order being booked, shot or selected.
CREATE TABLE [临时销售套系商品] (
    [当前时间] DATETIME_TEXT,
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [商品编号] TEXT DEFAULT '',
    [出库]     BOOL_INT DEFAULT 0
);

-- Package goods given up in exchange.
CREATE TABLE [临时替换商品] (
    [当前时间] DATETIME_TEXT,
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [商品编号] TEXT DEFAULT ''
);

-- Extra goods bought on top of the package.
CREATE TABLE [临时增加商品] (
    [当前时间] DATETIME_TEXT,
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [出库]     BOOL_INT DEFAULT 0
);

-- Post-production view of the package lines ([编号] is the goods line's number).
CREATE TABLE [临时后期套系商品] (
    [编号]     INTEGER DEFAULT 0,
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [已完成]   BOOL_INT DEFAULT 0,
    [完成日期] DATE_TEXT,
    [负责人]   TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [出库]     BOOL_INT DEFAULT 0
);

-- Post-production view of the extra lines.
CREATE TABLE [临时后期增加商品] (
    [编号]     INTEGER DEFAULT 0,
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [已完成]   BOOL_INT DEFAULT 0,
    [完成日期] DATE_TEXT,
    [负责人]   TEXT DEFAULT '',
    [商品编号] TEXT DEFAULT '',
    [出库]     BOOL_INT DEFAULT 0
);

-- Pickup view of the package lines ([编号] is the goods line's number).
CREATE TABLE [临时取件套系商品] (
    [编号]     INTEGER DEFAULT 0,
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [取件日期] DATE_TEXT,
    [制作完成] BOOL_INT DEFAULT 0,
    [取件]     BOOL_INT DEFAULT 0
);

-- Pickup view of the extra lines.
CREATE TABLE [临时取件增加商品] (
    [编号]     INTEGER DEFAULT 0,
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [取件日期] DATE_TEXT,
    [制作完成] BOOL_INT DEFAULT 0,
    [取件]     BOOL_INT DEFAULT 0
);

-- Goods lines of the single-item order being edited.
CREATE TABLE [临时单项收入商品] (
    [当前时间] DATETIME_TEXT,
    [商品编号] TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     MONEY_REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT ''
);

-- Basket of goods being redeemed with points ([编号] is the goods code,
-- [单价] is points per unit).
CREATE TABLE [临时会员返利] (
    [当前时间] DATETIME_TEXT,
    [编号]     TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [单价]     REAL DEFAULT 0,
    [数量]     INTEGER DEFAULT 0,
    [服务人员] TEXT DEFAULT ''
);

-- Contents of the package being edited in the package-goods editor
-- ([编号] is the goods code).
CREATE TABLE [临时套系商品] (
    [编号]     TEXT DEFAULT '',
    [商品名称] TEXT DEFAULT '',
    [数量]     INTEGER DEFAULT 0,
    [成本价]   MONEY_REAL DEFAULT 0
);

------------------------------------------------------------------------
-- Result tables: emptied and rebuilt by the window that shows or prints them
------------------------------------------------------------------------

-- Shop calendar: counts per day of the chosen month.
CREATE TABLE [门市日历] (
    [日期项目] TEXT DEFAULT '',
    [拍照客户] INTEGER DEFAULT 0,
    [选片客户] INTEGER DEFAULT 0,
    [取件客户] INTEGER DEFAULT 0,
    [新娘化妆] INTEGER DEFAULT 0,
    [试穿婚纱] INTEGER DEFAULT 0
);

-- Financial calendar: income, expenses and gross profit per day.
CREATE TABLE [财务日历] (
    [日期项目] TEXT DEFAULT '',
    [营业收入] MONEY_REAL DEFAULT 0,
    [日常支出] MONEY_REAL DEFAULT 0,
    [经营支出] MONEY_REAL DEFAULT 0,
    [该日毛利] MONEY_REAL DEFAULT 0
);

-- Monthly income or expense totals of a year ("yyyy-mm").
CREATE TABLE [收入支出分析] (
    [分析项目] TEXT DEFAULT '',
    [统计金额] MONEY_REAL DEFAULT 0
);

-- Wage sheet of a period, one row per employee.
CREATE TABLE [员工工资] (
    [员工姓名]   TEXT DEFAULT '',
    [部门]       TEXT DEFAULT '',
    [一次业绩]   MONEY_REAL DEFAULT 0,
    [一次提成]   MONEY_REAL DEFAULT 0,
    [二次业绩]   MONEY_REAL DEFAULT 0,
    [二次提成]   MONEY_REAL DEFAULT 0,
    [基本工资]   MONEY_REAL DEFAULT 0,
    [工龄工资]   MONEY_REAL DEFAULT 0,
    [岗位工资]   MONEY_REAL DEFAULT 0,
    [加班费]     MONEY_REAL DEFAULT 0,
    [奖励]       MONEY_REAL DEFAULT 0,
    [处罚]       MONEY_REAL DEFAULT 0,
    [养老保险]   MONEY_REAL DEFAULT 0,
    [医疗保险]   MONEY_REAL DEFAULT 0,
    [考勤(旷工)] MONEY_REAL DEFAULT 0,
    [应发工资]   MONEY_REAL DEFAULT 0
);

-- Satisfaction statistics of one role.
CREATE TABLE [满意度统计] (
    [员工姓名]     TEXT DEFAULT '',
    [满意度总分]   INTEGER DEFAULT 0,
    [服务次数]     INTEGER DEFAULT 0,
    [满意度平均分] REAL DEFAULT 0
);

-- Evaluation per person over all roles.
CREATE TABLE [个人评比] (
    [员工姓名]                 TEXT DEFAULT '',
    [服务和效果感觉评定平均分] REAL DEFAULT 0,
    [服务次数]                 INTEGER DEFAULT 0
);

-- Evaluation per department.
CREATE TABLE [部门评比] (
    [部门名称]   TEXT DEFAULT '',
    [部门平均分] REAL DEFAULT 0,
    [服务次数]   INTEGER DEFAULT 0
);

-- Referrer ranking of a period.
CREATE TABLE [推荐人业绩汇总] (
    [推荐人]   TEXT DEFAULT '',
    [推荐个数] INTEGER DEFAULT 0,
    [业绩]     MONEY_REAL DEFAULT 0
);

-- Birthday lists (bride's birthday today, tomorrow, this month, next month).
CREATE TABLE [今天生日客户] (
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [生日日期] DATE_TEXT,
    [男宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [男宾手机] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [女宾手机] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [明天生日客户] (
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [生日日期] DATE_TEXT,
    [男宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [男宾手机] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [女宾手机] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [本月生日客户] (
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [生日日期] DATE_TEXT,
    [男宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [男宾手机] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [女宾手机] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [下月生日客户] (
    [会员卡号] TEXT DEFAULT '',
    [客户编号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [生日日期] DATE_TEXT,
    [男宾姓名] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [男宾手机] TEXT DEFAULT '',
    [女宾电话] TEXT DEFAULT '',
    [女宾手机] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);

-- Wedding-anniversary lists (today, tomorrow, this month, next month).
CREATE TABLE [今天婚庆名单] (
    [客户编号] TEXT DEFAULT '',
    [手工编号] TEXT DEFAULT '',
    [会员卡号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [结婚日期] DATE_TEXT,
    [女宾生日] DATE_TEXT,
    [女宾电话] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [套系名称] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [明天婚庆名单] (
    [客户编号] TEXT DEFAULT '',
    [手工编号] TEXT DEFAULT '',
    [会员卡号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [结婚日期] DATE_TEXT,
    [女宾生日] DATE_TEXT,
    [女宾电话] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [套系名称] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [本月婚庆名单] (
    [客户编号] TEXT DEFAULT '',
    [手工编号] TEXT DEFAULT '',
    [会员卡号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [结婚日期] DATE_TEXT,
    [女宾生日] DATE_TEXT,
    [女宾电话] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [套系名称] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);
CREATE TABLE [下月婚庆名单] (
    [客户编号] TEXT DEFAULT '',
    [手工编号] TEXT DEFAULT '',
    [会员卡号] TEXT DEFAULT '',
    [女宾姓名] TEXT DEFAULT '',
    [男宾姓名] TEXT DEFAULT '',
    [结婚日期] DATE_TEXT,
    [女宾生日] DATE_TEXT,
    [女宾电话] TEXT DEFAULT '',
    [男宾电话] TEXT DEFAULT '',
    [套系名称] TEXT DEFAULT '',
    [通信地址] TEXT DEFAULT '',
    [工作单位] TEXT DEFAULT ''
);

------------------------------------------------------------------------
-- Operators, rights and the studio record
------------------------------------------------------------------------

-- Operators who can log in; the password is kept hashed (a plain value only
-- for the built-in operator until its first change).
CREATE TABLE [操作人员] (
    [操作人员] TEXT COLLATE NOCASE DEFAULT '',
    [操作密码] TEXT DEFAULT ''
);
CREATE INDEX [ix_操作人员_操作人员] ON [操作人员] ([操作人员]);

-- Rights per operator and function name.
CREATE TABLE [工作人员操作权限] (
    [操作人员]     TEXT DEFAULT '',
    [系统功能类别] TEXT DEFAULT '',
    [系统功能名称] TEXT DEFAULT '',
    [操作权限]     BOOL_INT DEFAULT 0
);
CREATE INDEX [ix_工作人员操作权限_操作人员_功能] ON [工作人员操作权限] ([操作人员], [系统功能名称]);

-- Catalogue of the function names under rights control, with their category.
CREATE TABLE [操作权限集合表] (
    [系统功能类别] TEXT DEFAULT '',
    [系统功能名称] TEXT DEFAULT ''
);

-- The studio record, exactly one row.
CREATE TABLE [用户信息] (
    [用户名称] TEXT DEFAULT '',
    [联系地址] TEXT DEFAULT '',
    [联系电话] TEXT DEFAULT '',
    [邮政编码] TEXT DEFAULT '',
    [Email]    TEXT DEFAULT '',
    [图片路径] TEXT DEFAULT ''
);
