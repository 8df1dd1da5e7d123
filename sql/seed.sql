-- Rows the database must hold before the program is first started.

-- The built-in operator; its initial four-digit password is kept plain
-- until the operator changes it.
INSERT INTO [操作人员] ([操作人员], [操作密码]) VALUES ('超级用户', '8888');

-- Catalogue of the functions under rights control, in the order the rights
-- editor lists them; copied for every new operator.
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '影楼信息设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '操作权限');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据备份');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据恢复');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据压缩');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '数据清理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('系统管理', '职位与打折权限设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '部门设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '员工设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '商品类别设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '商品信息设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '套系名称设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '套系赠送商品设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('库存管理', '商品入库');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('库存管理', '进货商品查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('库存管理', '销售商品查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '客户拍摄需求设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '满意度设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '客源地设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '客户调查设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('基础设置', '退单原因设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台业务', '预约');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台业务', '拍照');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台业务', '删除套系商品');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台业务', '删除替换商品');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('前台业务', '删除增加商品');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('后期流程', '选片');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('后期流程', '后期');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('后期流程', '取件');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('后期流程', '审核定单');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('后期流程', '修改流程');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('其他业务', '单项收入');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('其他业务', '婚纱租售');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('其他业务', '婚纱库设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('其他业务', '婚礼摄像');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('其他业务', '新娘妆');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '日历');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '值柜');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '今日业务');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '愈期未取客户');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '客户查询');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '客户状态');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '客户生日');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户服务', '结婚周年');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '客户调查');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '入店原因调查');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '比较过几家影楼');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '最终选择本店的原因');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '对本店的感觉统计图表');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '满意度统计');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '客户调查分析');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('客户调查', '拍摄需求分析');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '推荐人统计');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '推荐人管理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '贵宾条件');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '贵宾资料管理');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '贵宾积分与返利');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('会员管理', '修改会员资料');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务统计', '现金支出');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务统计', '日财务表');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务统计', '财务报表');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务统计', '固定费用与经营性费用录入');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('财务统计', '固定费用与经营性费用设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('员工薪酬', '服务业绩');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('员工薪酬', '员工业绩');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('员工薪酬', '员工奖罚');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('员工薪酬', '工资提成设置');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '值柜统计');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '全年月收入评比');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '全年月支出评比');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '套系欢迎程度评比');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '最受欢迎门市小姐评比');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '客源地统计分析');
INSERT INTO [操作权限集合表] ([系统功能类别], [系统功能名称]) VALUES ('经营分析', '退单原因统计分析');

-- The studio record (one row).
INSERT INTO [用户信息] ([用户名称], [联系地址], [联系电话], [邮政编码], [Email], [图片路径]) VALUES ('示例婚纱摄影', '示例市人民路88号', '0000-12345678', '100000', 'studio@example.com', '');

-- VIP settings (one row): VIP threshold 5000 yuan, 10 yuan per point,
-- commission by completed amount.
INSERT INTO [贵宾条件] ([消费金额], [消费积分], [提成方式]) VALUES (5000, 10, 0);

-- The five satisfaction grades, best first.
INSERT INTO [满意度] ([客户评定], [对应分数]) VALUES ('非常满意', 100);
INSERT INTO [满意度] ([客户评定], [对应分数]) VALUES ('满意', 80);
INSERT INTO [满意度] ([客户评定], [对应分数]) VALUES ('一般', 60);
INSERT INTO [满意度] ([客户评定], [对应分数]) VALUES ('不满意', 30);
INSERT INTO [满意度] ([客户评定], [对应分数]) VALUES ('很不满意', 0);

-- In-store survey item texts: reason for the visit (6).
INSERT INTO [入店原因] ([入店原因]) VALUES ('亲友介绍');
INSERT INTO [入店原因] ([入店原因]) VALUES ('路过本店');
INSERT INTO [入店原因] ([入店原因]) VALUES ('网络宣传');
INSERT INTO [入店原因] ([入店原因]) VALUES ('婚庆展会');
INSERT INTO [入店原因] ([入店原因]) VALUES ('报刊广告');
INSERT INTO [入店原因] ([入店原因]) VALUES ('宣传单页');

-- In-store survey item texts: studios compared (12; also the walk-in register).
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('城东某婚纱影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('城西某婚纱影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('城南某婚纱影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('城北某婚纱影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('市中心大型影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('商场内连锁影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('婚纱街影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('外地连锁影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('婚庆公司附设摄影');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('个人摄影工作室');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('网络团购影楼');
INSERT INTO [比较影楼] ([比较过的影楼]) VALUES ('其他影楼');

-- In-store survey item texts: reason for choosing the studio (5).
INSERT INTO [选择本店] ([最终选择本店的原因]) VALUES ('价格合理');
INSERT INTO [选择本店] ([最终选择本店的原因]) VALUES ('样片风格喜欢');
INSERT INTO [选择本店] ([最终选择本店的原因]) VALUES ('服务态度好');
INSERT INTO [选择本店] ([最终选择本店的原因]) VALUES ('套系内容丰富');
INSERT INTO [选择本店] ([最终选择本店的原因]) VALUES ('亲友推荐口碑好');

-- In-store survey item texts: impression of the studio (5).
INSERT INTO [本店感觉] ([对本店的感觉]) VALUES ('环境优雅');
INSERT INTO [本店感觉] ([对本店的感觉]) VALUES ('服务热情');
INSERT INTO [本店感觉] ([对本店的感觉]) VALUES ('技术专业');
INSERT INTO [本店感觉] ([对本店的感觉]) VALUES ('价格实惠');
INSERT INTO [本店感觉] ([对本店的感觉]) VALUES ('有待改进');
