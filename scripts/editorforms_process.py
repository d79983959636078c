#!/usr/bin/env python3
"""Drafts the Designer forms of the seam-search, arc-tracking, spraying,
polishing, laser and built-in arc editor pages (instructions/tracking and
instructions/finishing) with the page builder of editorforms.py.

    scripts/editorforms_process.py     # writes the forms listed below
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from editorforms import W, page, COMBO_STYLE, WHITE, ROOT  # noqa: E402

SRC5 = ['自定义', 'INT', 'DOUBLE', 'GINT', 'GDOUBLE']
SRC3 = ['自定义', 'INT', 'GINT']
KINDS4 = ['P', 'GP', 'E', 'GE']
KINDS6 = ['P', 'GP', 'P$INT', 'P$GINT', 'GP$INT', 'GP$GINT']
NUM9 = [str(i) for i in range(1, 10)]
HEAD3 = ('参数', '数值', '注释')

FORMS = {}


def hdr(names, texts=HEAD3):
    return [(n, t) for n, t in zip(names, texts)]


def combo_at(name, x, y, w, items=None):
    return W('QComboBox', name, (x, y + 1, w, 36), items=items or [], style=COMBO_STYLE)


def simple(path, cls, title, heads, rows, example, bar, ok, cancel, bg, centre, **kw):
    FORMS[path] = page(cls, title, hdr(heads, kw.pop('headTexts', HEAD3)), rows, example, (bar, False), ok, cancel,
                       bg, centre, okText=kw.pop('okText', '确定'), **kw)


# ---------------------------------------------------------------- tracking (seam search, arc tracking)
simple('tracking/SearchOffCommand', 'SearchOffCommand', ('m_pOFFCommand', 'SEARCH_OFF'),
       ['m_pLabelOFFArgu', 'm_pLabelOFFPort', 'm_pLabelOFFComment'],
       [[('m_pLabelOFFArgu_2', '网络ID'), ('m_pOFFNetID', 'QComboBox', NUM9), ('m_pLabelOFFComment_2', '')]],
       ('m_pLabelOFFExample', '示例：SEARCH_OFF ID = 1'), 'widget_25', 'm_pBtnOFFEnsure', 'm_pBtnOFFCancel',
       'm_pOFFWidgetMBG', 'm_pOFFWidgetCenter', height=507, title_w=201)

simple('tracking/SearchStartCommand', 'SearchStartCommand', ('m_pSEARCHSTARTCommand', 'SEARCH_START'),
       ['m_pLabelSEARCHSTARTArgu', 'm_pLabelSEARCHSTARTPort', 'm_pLabelSEARCHSTARTComment'],
       [[('m_pLabelSEARCHSTARTArgu_2', '寻位文件号'), ('m_searchID', 'QComboBox', NUM9),
         ('m_pLabelSEARCHSTARTComment_2', '1-99')],
        [('m_pLabelSEARCHSTARTArgu_3', '传感类型'), ('m_searchSenseType', 'QComboBox', ['线激光', '点激光', '电弧']),
         ('m_pLabelSEARCHSTARTComment_3', '')]],
       ('m_pLabelSEARCHSTARTExample', '示例：SEARCH_START ID = 1 TYPE=0'), 'widget_SEARCHSTART',
       'm_pBtnSEARCHSTARTEnsure', 'm_pBtnSEARCHSTARTCancel', 'm_pSEARCHSTARTWidgetMBG', 'm_pSEARCHSTARTWidgetCenter',
       height=507, title_w=201)

simple('tracking/SearchStaticCommand', 'SearchStaticCommand', ('m_pSEARCHCommand', 'SEARCH_STATIC'),
       ['m_pLabelSEARCHArgu', 'm_pLabelSEARCHPort', 'm_pLabelSEARCHComment'],
       [[('m_pLabelSEARCHArgu_2', '寻位文件号'), ('m_searchID_2', 'QComboBox', NUM9), ('m_pLabelSEARCHComment_2', '1-99')],
        [('m_pLabelSEARCHArgu_3', '寻位参数表号'), ('m_searchTableID', 'QComboBox', []),
         ('m_pLabelSEARCHComment_3', '1-99')],
        [('m_pLabelSEARCHArgu_4', '输出位置'), None, ('m_pLabelSEARCHComment_4', '')],
        [('m_pLabelSEARCHArgu_5', '参数表延时'), ('m_searchTableDelay', 'DigitalLineEdit', '0.1'),
         ('m_pLabelWAVEONCommentOne_2', '0-10')]],
       ('m_pLabelSEARCHExample', '示例：SEARCH_STATIC ID = 1 1 P002 1'), 'widget_SEARCH',
       'm_pBtnSEARCHEnsure', 'm_pBtnSEARCHCancel', 'm_pSEARCHWidgetMBG', 'm_pSEARCHWidgetCenter',
       height=507, title_w=201,
       extra=[('centre', combo_at('m_searchPos', 230, 111, 80, KINDS4)),
              ('centre', combo_at('m_searchPosName', 310, 111, 151))])

DYN_COLS, DYN_W = (0, 70, 180, 299), (71, 111, 121, 91)


def dyn_over(name, row):
    return ('centre', combo_at(name, DYN_COLS[2], 37 * row, DYN_W[2]))


def dynamic_panel():
    extra = [dyn_over('m_GPosName', 1), dyn_over('comboxValuePos', 1), dyn_over('comboxValueVel', 5), dyn_over('comboxValuePl', 6),
             dyn_over('comboxValueAcc', 7)]
    extra += [('centre', combo_at('m_pDynamicToolCoord', 440, 0, 125)),
              ('centre', combo_at('m_pDynamicUserCoord', 565, 0, 125)),
              ('centre', W('QLabel', 'm_pDynamicCoord', (440, 37, 125, 38), text='关节', center=True)),
              ('centre', W('QComboBox', 'm_pDynamicCoordcomboBox', (565, 37, 125, 38), items=['关节', '直角', '工具', '用户'],
                           style=COMBO_STYLE)),
              ('centre', W('QLabel', 'm_pDynamicCoord_2', (565, 37, 125, 38), text='关节', center=True))]
    frame = W('QFrame', 'frame', (380, 73, 311, 240))
    frame.children += [W('QLabel', 'Dynamiclabelaxis', (10, 2, 51, 30), text='轴', center=True),
                       W('QLabel', 'DynamicCurPosname', (60, 2, 125, 30), text='当前位置', center=True),
                       W('QLabel', 'DynamicPosname', (185, 2, 125, 30), text='P点位置', center=True)]
    for n in range(1, 8):
        y = 31 + 29 * (n - 1)
        frame.children += [W('QLabel', 'Dynamic_Axis%d' % n, (10, y, 51, 30), text='%d轴' % n, center=True),
                           W('QLabel', 'Dynamic_Curposvalue%d' % n, (60, y, 125, 30), text='0', center=True),
                           W('QLabel', 'Dynamic_posvalue%d' % n, (185, y, 125, 30), text='0', center=True)]
    extra.append(('centre', frame))
    extra += [('centre', W('QPushButton', 'btnDynamicSetCurToP', (430, 320, 240, 27), text='将当前位置设为P点',
                           nofocus=True)),
              ('centre', W('QPushButton', 'btnDynamicMoveCurToP', (430, 350, 240, 27), text='将机器人移动到P点',
                           nofocus=True))]
    return extra


FORMS['tracking/SearchDynamicCommand'] = page(
    'SearchDynamicCommand', ('m_pSearchDynamicCmd', 'SEARCH_DYNAMIC'),
    [('m_pSearchDynamicArgu', '参数名'), ('m_pSearchDynamicArgu_10', '参数来源'), ('m_pLSearchDynamicPort', '参数值'),
     ('m_pLSearchDynamicComment', '注释')],
    [[('m_pSearchDynamicArgu_11', '点位'), ('m_pointType', 'QComboBox', KINDS6), ('m_PosName', 'QComboBox', []),
      ('m_pLSearchDynamicComment_2', '位置数据')],
     [('m_pSearchDynamicArgu_2', '文件号'), ('m_pSearchDynamicArgu_12', '无'), ('m_dynamicID', 'QComboBox', NUM9),
      ('m_pLSearchDynamicComment_3', '1-99')],
     [('m_pSearchDynamicArgu_3', '表号'), ('m_pSearchDynamicArgu_13', '无'), ('m_dynamicTableID', 'QComboBox', NUM9),
      ('m_pLSearchDynamicComment_4', '1-99')],
     [('m_pSearchDynamicArgu_4', '点位作用'), ('m_pSearchDynamicArgu_14', '无'),
      ('m_pointEffet', 'QComboBox', ['准备点', '寻位开始点']), ('m_pLSearchDynamicComment_5', '点位')],
     [('m_pSearchDynamicArgu_5', 'V'), ('comboxSourceVel', 'QComboBox', SRC5), ('m_pDynamicV', 'DigitalLineEdit', '10'),
      ('m_pLSearchDynamicComment_6', '2-')],
     [('m_pSearchDynamicArgu_6', 'PL'), ('comboxSourcePl', 'QComboBox', SRC3), ('m_pDynamicPL', 'DigitalLineEdit', '1'),
      ('m_pLSearchDynamicComment_7', '0-5')],
     [('m_pSearchDynamicArgu_7', 'ACC'), ('comboxSourceAcc', 'QComboBox', SRC5),
      ('m_pDynamicACC', 'DigitalLineEdit', '10'), ('m_pLSearchDynamicComment_8', '1-100')],
     [('m_pSearchDynamicArgu_8', '输出位置'), ('comboxPosChange', 'QComboBox', KINDS4),
      ('m_PosOutName', 'QComboBox', []), ('m_pLSearchDynamicComment_9', '')],
     [('m_pSearchDynamicArgu_9', '延时'), ('m_pSearchDynamicArgu_16', '无'), ('m_pDynamicDelay', 'DigitalLineEdit', '0.1'),
      ('m_pLSearchDynamicComment_10', '0-10')]],
    None, ('widget_4', False), 'm_pBtnDYNAMICEnsure', 'm_pBtnDYNAMICCancel', 'm_pSearchDynamicWidgetMBG',
    'm_pSearchDynamicWidgetCenter', height=507, cols=DYN_COLS, widths=DYN_W, extra=dynamic_panel(), title_w=240,
    okText='确定')


def calc_points():
    """The point selection of SEARCH_CALC: six kind/name rows and the length."""
    sel = W('QWidget', 'widget_13', (0, 0, 714, 507), style='background-color:#9bd0e2;')
    mid = W('QWidget', 'm_pSearchPointWidgetCenter', (11, 42, 691, 371), style='background-color: #dbf1f8;')
    sel.children.append(mid)
    for i, (n, t) in enumerate(zip(('m_pLabelOFFArgu_3', 'm_pLabelOFFPort_2', 'm_pLabelOFFComment_3'),
                                   ('点位', '类型', '变量名'))):
        mid.children.append(W('QLabel', n, (230 * i, 0, 231, 38), text=t, center=True, bold=True,
                              style='background-color: #d0dee1;'))
    for k in range(1, 7):
        y = 37 * k
        mid.children += [W('QLabel', 'm_pLPoint%d' % k, (0, y, 231, 38), text='点%d' % k, center=True),
                         combo_at('m_point%dType' % k, 230, y - 1, 230, KINDS4),
                         combo_at('m_calcPos%dName' % k, 460, y - 1, 230)]
    mid.children += [W('QLabel', 'm_pLength', (0, 259, 231, 38), text='长度', center=True),
                     W('DigitalLineEdit', 'm_length', (230, 260, 231, 38), text='', style=WHITE),
                     W('QLabel', 'm_pLabelWAVEONCommentOne_3', (460, 259, 231, 38), text='ｍｍ', center=True)]
    bar = W('QWidget', 'widget_12', (0, 449, 714, 57), style='background-color:#447181;')
    bar.children.append(W('QPushButton', 'm_pBtnPointEnsure', (0, 0, 100, 57), text='确定', nofocus=True))
    sel.children.append(bar)
    return sel


CALC_TYPES = ['1维偏移', '2维偏移', '2维偏移+旋转', '3点计算投影点', '4点确定两条直线计算交点', '3点计算用户坐标系',
              '4点计算用户坐标系', '2点简易触碰寻位', '3维偏移+旋转', '向量计算']
simple('tracking/SearchCalcCommand', 'SearchCalcCommand', ('m_pSearchCalcCmd', 'SEARCH_CALC'),
       ['m_pLSearchCalcArgu', 'm_pLSearchCalcPort', 'm_pLSearchCalcComment'],
       [[('m_pLSearchCalcArgu_2', '工件类型'), ('m_searchPortType', 'QComboBox', ['通用', '内外径']),
         ('m_pLSearchCalcComment_2', '')],
        [('m_pLSearchCalcArgu_3', '计算方式'), ('m_searchCalculType', 'QComboBox', CALC_TYPES),
         ('m_pLSearchCalcComment_3', '')],
        [('m_pLSearchCalcArgu_4', '输入参数'), None, ('m_pLSearchCalcComment_4', '')],
        [('m_pLSearchCalcArgu_5', '输出结果'), None, ('m_pLSearchCalcComment_5', '输出到位置变量')],
        [('m_pLSearchCalcArgu_6', '输出用户坐标系'), ('m_searchCoord', 'QComboBox', []), ('m_pLSearchCalcComment_6', '')]],
       ('m_pLSearchCalcExample', '示例：SEARCH_CALC PART=0 TYPE=1 P001 P002 G001 G002 G002 1'), 'widget_3',
       'm_pBtnCALCEnsure', 'm_pBtnCALCCancel', 'm_pSearchCalcWidgetMBG', 'm_pSearchCalcWidgetCenter',
       height=507, title_w=201,
       extra=[('centre', combo_at('m_searchCalculType_2', 230, 74, 231, ['2维偏移+旋转'])),
              ('centre', W('QPushButton', 'm_pBtnPoint', (230, 112, 231, 37), text='参数选择', nofocus=True)),
              ('centre', combo_at('m_pointOutType', 230, 148, 80, KINDS4)),
              ('centre', combo_at('m_calcPosOutName', 310, 148, 151)),
              ('page', calc_points())])

simple('tracking/SearchEndCommand', 'SearchEndCommand', ('m_pSearchEndCommand', 'SEARCH_END'),
       ['m_pLabelSearchEndArgu', 'm_pLabelSearchEndPort', 'm_pLabelSearchEndComment'],
       [[('m_pLabelSearchEndArgu_2', '寻位文件号'), ('m_pSearchEndID', 'QComboBox', NUM9),
         ('m_pLabelSearchEndComment_2', '1-99')]],
       ('m_pLabelSearchEndExample', '示例：SEARCH_END ID = 1'), 'widget_28', 'm_pBtnEndEnsure', 'm_pBtnEndCancel',
       'm_pSearchEndWidgetMBG', 'm_pSearchEndWidgetCenter', height=507, title_w=201)

simple('tracking/SearchOffsetCommand', 'SearchOffsetCommand', ('m_pOffSetCommand', 'SEARCH_OFFSET'),
       ['m_pLabelOffSetArgu', 'm_pLabelOffSetPort', 'm_pLabelOffSetComment'],
       [[('m_pLabelOffSetArgu_2', '偏移量'), None, ('m_pLabelOffSetComment_2', '')]],
       ('m_pLabelOffSetExample', '示例：SEARCH_OFFSET P001'), 'widget_29', 'm_pBtnOffSetEnsure', 'm_pBtnOffSetCancel',
       'm_pOffSetWidgetMBG', 'm_pOffSetWidgetCenter', height=507, title_w=201,
       extra=[('centre', combo_at('m_offsetPointType', 230, 37, 80, ['P', 'GP'])),
              ('centre', combo_at('m_offsetPosName', 310, 37, 151))])

FORMS['tracking/SearchOffsetendCommand'] = page(
    'SearchOffsetendCommand', ('m_pOffSetEndCmd', 'SEARCH_OFFSETEND'), [('m_pLabelOffSetEndArgu', '参数')],
    [['full', ('m_pLabelOffSetEndExample_2', 'SEARCH_OFFSETEND')]],
    ('m_pLabelOffSetEndExample', '示例：SEARCH_OFFSETEND'), ('widget_30', False), 'm_pBtnOffSetEndEnsure',
    'm_pBtnOffSetEndCancel', 'm_pOffSetEndWidgetMBG', 'm_pOffSetEndWidgetCenter', height=507, widths=(691, 0, 0),
    title_w=260, okText='确定')

simple('tracking/ArcTrackCommand', 'ArcTrackCommand', ('m_pARCTRACKCmd', 'ARCTRACKcmd'),
       ['m_pLabelARCTRACKArgu', 'm_pLabelARCTRACKPort', 'm_pLabelARCTRACKComment'],
       [[('m_pLabelARCTRACKArgu_2', '跟踪文件号'), ('m_pARCTRACKID', 'QComboBox', NUM9),
         ('m_pLabelARCTRACKComment_2', '电弧跟踪文件号')]],
       ('m_pLabelARCTRACKExample', '示例：ARCTRACKON ID = 1'), 'widget_ARCTRACK', 'm_pBtnARCTRACKEnsure',
       'm_pBtnARCTRACKCancel', 'm_pARCTRACKcmdWidgetMBG', 'm_pARCTRACKWidgetCenter', height=507, title_w=201)

# ---------------------------------------------------------------- finishing (polish, laser, spray, arc built-in)
VAL3 = ('参数', '值', '注释')
NUM99 = [str(i) for i in range(1, 100)]


def fin(path, cls, title, heads, rows, example, bar, ok, cancel, bg, centre, **kw):
    FORMS[path] = page(cls, title, hdr(heads, kw.pop('headTexts', VAL3)), rows, example, (bar, False), ok, cancel,
                       bg, centre, **kw)


fin('finishing/PolishContinueCommand', 'PolishContinueCommand', ('m_pCOPYPOSTitle_9', 'POLISH_CONTINUE'),
    ['label_114', 'label_115', 'label_116'],
    [[('label_117', '工艺号'), ('m_CboxPolishNum', 'QComboBox', NUM99), ('label_118', '打磨工艺号1-99')],
     [('label_123', '次数'), ('m_edtTimes', 'DigitalLineEdit', '1'), ('label_120', '1-99')],
     [('label_122', '角度'), ('m_edtAngle', 'DigitalLineEdit', '0'), ('label_121', '角度（-180°，+180°）')],
     [('label_133', 'TIME'), ('m_edtTime_3', 'DigitalLineEdit', '0'), ('label_134', '提前执行,自然数(ms)')]],
    ('label_119', '示例：     POLISH_CONTINUE ID = 1 TIMES = 1 ANGLE = 0 0'), 'COPYPOSback_9',
    'm_pBtnPolishContinueCmdEnsure', 'm_pBtnPolishContinueCmdCancel', 'm_pCOPYPOSWidgetMainBackground_9',
    'm_pWidgetCOPYPOSCenter_9', title_w=251)

fin('finishing/PolishoffCommand', 'PolishoffCommand', ('m_pCOPYPOSTitle_10', 'POLISH_OFF'),
    ['label_124', 'label_125', 'label_126'],
    [[('label_127', '工艺号'), ('m_CboxPolishNum_2', 'QComboBox', NUM99), ('label_128', '打磨工艺号1-99')]],
    ('label_129', '示例:     POLISH_OFF  ID = 1'), 'COPYPOSback_10', 'm_pBtnPolishOffCmdEnsure',
    'm_pBtnPolishOffCmdCancel', 'm_pCOPYPOSWidgetMainBackground_10', 'm_pWidgetCOPYPOSCenter_10', title_w=251)

fin('finishing/LaserONCommand', 'LaserONCommand', ('cmdname_LASERON', 'LASER_ON'),
    ['m_pLabelAITOONArgu_13', 'm_pLabelAITOONFivePort_14', 'm_pLabelAITOONComment_13'],
    [[('m_pLabelLASERON', 'ID'), ('m_LASEONIDCombobox', 'QComboBox', NUM9), ('m_LaserOnNotelabel', '激光工艺号(1-9)')]],
    ('m_LASERONNoteLabel', '示例：LASER_ON ID = 1'), 'widget_botton_aito_2', 'm_pBtnLASERONSure', 'm_pBtnLASERONCancle',
    'm_LASERONWidgetMainBackground', 'm_pWidgetLASERON', height=507, okText='确认', title_w=201)

FORMS['finishing/LaserOFFCommand'] = page(
    'LaserOFFCommand', ('cmdname_LASEROFF_2', 'LASER_OFF'), [('m_pLabelAITOONArgu_15', '参数')],
    [['full', ('m_pLabelLASERON_3', 'LASER_OFF')]], ('m_LASERONNoteLabel_3', '示例：LASER_OFF'),
    ('widget_botton_aito_3', False), 'm_pBtnLASEROFFSure_2', 'm_pBtnLASEROFFCancle_2', 'm_LASEROFFWidgetMainBackground',
    'm_pWidgetLASEROFF_2', height=507, widths=(691, 0, 0), title_w=201)

fin('finishing/SprayOnCommand', 'SprayOnCommand', ('m_pCOPYPOSTitle_2', 'SPRAY_ON'), ['label_45', 'label_46', 'label_47'],
    [[('label_50', '枪'), ('m_cboxGunId', 'QComboBox', ['1', '2']), ('label_51', '枪')],
     [('label_48', '时序组号'), ('m_edtSequence', 'DigitalLineEdit', ''), ('label_49', '填写时序组号')],
     [('label_55', '模拟量组号'), ('m_edtAnalog', 'DigitalLineEdit', ''), ('label_52', '填写模拟量组号')],
     [('label_54', '流量模拟量（V）'), ('m_edtFlow', 'DigitalLineEdit', ''), ('label_53', '模拟量组号填0修改')],
     [('label_56', '扇形模拟量（V）'), ('m_edtSector', 'DigitalLineEdit', ''), ('label_57', '模拟量组号填0修改')],
     [('label_58', '雾化模拟量（V）'), ('m_edtAtom', 'DigitalLineEdit', ''), ('label_59', '模拟量组号填0修改')]],
    ('m_pLabelSPRAYONExample', '示例：SPRAY_ON G = 1 T = 1 AO = 1'), 'COPYPOSback_2', 'm_pBtnSPRAYONCmdEnsure',
    'm_pBtnSPRAYONCancel', 'm_pCOPYPOSWidgetMainBackground_2', 'm_pWidgetCOPYPOSCenter_2', title_w=201)

fin('finishing/SprayOffCommand', 'SprayOffCommand', ('m_pCOPYPOSTitle_3', 'SPRAY_OFF'), ['label_60', 'label_61', 'label_62'],
    [[('label_63', '枪'), ('m_cboxGunId_2', 'QComboBox', ['1', '2']), ('label_64', '枪')]],
    ('label_65', '示例 : SPRAY_OFF G=1'), 'COPYPOSback_3', 'm_pBtnSPRAYOFFCmdEnsure', 'm_pBtnSPRAYOFFCancel',
    'm_pCOPYPOSWidgetMainBackground_3', 'm_pWidgetCOPYPOSCenter_3', title_w=201)

fin('finishing/SprayChangeCommand', 'SprayChangeCommand', ('m_pCOPYPOSTitle_4', 'SPRAY_CHANGE'),
    ['label_66', 'label_67', 'label_68'],
    [[('label_71', '枪'), ('m_cboxGunId_3', 'QComboBox', ['1', '2']), ('label_72', '枪')],
     [('label_69', '时序组号'), ('m_edtSequence_2', 'DigitalLineEdit', ''), ('label_70', '时序组号1-99')],
     [('label_75', '颜色'), ('m_cboxColor', 'QComboBox', ['颜色%d' % i for i in range(1, 11)]), ('label_74', '枪颜色号1-10')]],
    ('label_73', '示例：SPRAY_CHANGE G=1 T=1 COLOR=1'), 'COPYPOSback_4', 'm_pBtnSPRAYCHANGECmdEnsure',
    'm_pBtnSPRAYCHANGECancel', 'm_pCOPYPOSWidgetMainBackground_4', 'm_pWidgetCOPYPOSCenter_4', title_w=201)

OP_COLS, OP_W = (0, 150, 300, 460), (151, 151, 161, 231)
HEAD4 = ('参数名', '参数来源', '参数值', '注释')


def op_over(rows):
    return [('centre', combo_at(name, OP_COLS[2], 37 * row, OP_W[2])) for name, row in rows]


FORMS['finishing/SprayMoveCommand'] = page(
    'SprayMoveCommand', ('m_pCOPYPOSTitle_5', 'SPRAY_MOVE'),
    hdr(['label_76', 'label_90', 'label_77', 'label_78'], HEAD4),
    [[('label_81', '轨迹组号'), ('label_91', '无'), ('m_edtTrack', 'DigitalLineEdit', ''), ('label_82', '轨迹组号')],
     [('label_79', '喷涂速度'), ('comboxSourceVel', 'QComboBox', SRC5), ('m_edtVel', 'DigitalLineEdit', '10'),
      ('label_80', '2-9999mm/s')],
     [('label_87', '喷涂PL'), ('comboxSourcePl', 'QComboBox', SRC3), ('m_edtPl', 'DigitalLineEdit', '0'), ('label_84', '0-5')],
     [('label_86', '喷涂加速度'), ('comboxSourceAcc', 'QComboBox', SRC5), ('m_edtAcc', 'DigitalLineEdit', '1'),
      ('label_85', '1-100')],
     [('label_88', '喷涂减速度'), ('comboxSourceDec', 'QComboBox', SRC5), ('m_edtDec', 'DigitalLineEdit', '1'),
      ('label_89', '1-100')],
     [('label_130', 'TIME'), ('comboxSourceTime', 'QComboBox', SRC5), ('m_edtTime', 'DigitalLineEdit', '0'),
      ('label_103', '提前执行,自然数(ms)')]],
    ('label_83', '示例：SPRAY_MOVE ID = 1 V = 10mm/s PL = 0 ACC =1 DEC = 1'), ('COPYPOSback_5', False),
    'm_pBtnSPRAYMOVECmdEnsure', 'm_pBtnSPRAYMOVECancel', 'm_pCOPYPOSWidgetMainBackground_5', 'm_pWidgetCOPYPOSCenter_5',
    cols=OP_COLS, widths=OP_W, title_w=201,
    extra=op_over([('comboxValueVel', 2), ('comboxValuePl', 3), ('comboxValueAcc', 4), ('comboxValueDec', 5),
                   ('comboxValueTime', 6)]))

FORMS['finishing/SprayPoseCommand'] = page(
    'SprayPoseCommand', ('m_pCOPYPOSTitle_6', 'SPRAY_POSE'),
    hdr(['label_90', 'label_102', 'label_91', 'label_92'], HEAD4),
    [[('label_94', '轨迹组号'), ('label_103', '无'), ('m_edtTrack_2', 'DigitalLineEdit', ''), ('label_96', '轨迹组号1-99')],
     [('label_98', '速度'), ('comboxSourceVel', 'QComboBox', SRC5), ('m_edtVel_2', 'DigitalLineEdit', '10'),
      ('label_99', '变姿速度2-9999')],
     [('label_100', '加速度'), ('comboxSourceAcc', 'QComboBox', SRC5), ('m_edtAcc_2', 'DigitalLineEdit', '1'),
      ('label_97', '变姿加速度')],
     [('label_93', '减速度'), ('comboxSourceDec', 'QComboBox', SRC5), ('m_edtDec_2', 'DigitalLineEdit', '1'),
      ('label_101', '变姿减速度')],
     [('label_131', 'TIME'), ('comboxSourceTime', 'QComboBox', SRC5), ('m_edtTime_2', 'DigitalLineEdit', '0'),
      ('label_132', '提前执行,自然数(ms)')]],
    ('label_95', '示例：SPRAY_POSE ID = 1 V = 10mm/s ACC = 1 DEC = 1'), ('COPYPOSback_6', False),
    'm_pBtnSPRAYPOSECmdEnsure', 'm_pBtnSPRAYPOSECancel', 'm_pCOPYPOSWidgetMainBackground_6', 'm_pWidgetCOPYPOSCenter_6',
    cols=OP_COLS, widths=OP_W, title_w=201,
    extra=op_over([('comboxValueVel', 2), ('comboxValueAcc', 3), ('comboxValueDec', 4), ('comboxValueTime', 5)]))

LC_COLS, LC_W = (0, 100, 200, 330), (101, 101, 131, 101)
FORMS['finishing/LaserCircleCommand'] = page(
    'LaserCircleCommand', ('m_pLabelPageCommandLaserCircletype', 'LASER_CIRCLE'),
    hdr(['m_pLabelPageThreeArgu_circle', 'm_pLabelPageThreeArgu_circle_2', 'm_pLabelPageThreeValue_circle',
         'm_pLabelPageThreeComment_circle'], ('参数', '参数', '值', '注释')),
    [[('m_pLabelPageThreeArguTwo_circle_2', '中心点'), ('m_pLabelPnameHead_circle', 'QComboBox', KINDS6),
      ('m_Pname_circle', 'QComboBox', []), ('m_pLabelMovCommentPos_circle', '中心点')],
     [('m_pLabelPageThreeArguTwo_circle', '半径(r)'), ('m_pLabelPageThreeArguTwo_circle_3', '无'),
      ('m_pLineEditCIRCLERadius', 'DigitalLineEdit', '10'), ('m_pLabelMovCommentRadius_circle', '半径(mm)')],
     [('m_pLabelPageThreeArguThree_circle', '最大速度'), ('comboxSourceVel', 'QComboBox', SRC5),
      ('m_pLineEditCIRCLEMaxV', 'DigitalLineEdit', '10'), ('m_pLabelMovCommentV_circle', '最大速度')],
     [('m_pLabelPageThreeArguFour_circle', '加速度'), ('comboxSourceAcc', 'QComboBox', SRC5),
      ('m_pLineEditCIRCLEAcc', 'DigitalLineEdit', '10'), ('m_pLabelPageThreeCommentAcc_circle', '加速度')],
     [('m_pLabelPageThreeArguFive_circle', '减速度'), ('comboxSourceDec', 'QComboBox', SRC5),
      ('m_pLineEditCIRCLEDec', 'DigitalLineEdit', '10'), ('m_pLabelPageThreeCommentDec_circle', '减速度')],
     [('m_pLabelPageThreeArguFive_circleCom', '补差'), ('m_pLabelPageThreeArguTwo_circle_4', '无'),
      ('m_pLineEditCIRCLECom', 'DigitalLineEdit', '10'), ('m_pLabelPageThreeCommentCom', '补差长度(mm)')],
     [('m_pLabelPageThreeArguFive_circleCom_2', 'TIME'), ('comboxSourceTime', 'QComboBox', SRC5),
      ('m_pLineEditCIRCLETime', 'DigitalLineEdit', '0'), ('m_pLabelPageThreeCommentCom_2', '非负整数(ms)')]],
    ('m_pLabelPageThreeExample_circle', '示例：LASER_CIRCLE P001 R = 10 V = 10mm/s ACC = 10 DEC = 10 M = 10'),
    ('widget_botton_aito_4', False), 'm_pBtnLASERCIRCLESure', 'm_pBtnLASERCIRCLECancle',
    'm_pWidgetStackedWidgetPageThree_4', 'm_pWidgetPageLaserCircle', height=507, cols=LC_COLS, widths=LC_W,
    title_w=240,
    extra=[('centre', combo_at(n, LC_COLS[2], 37 * r, LC_W[2])) for n, r in
           (('m_Gname_circle', 1), ('comboxValuePos', 1), ('comboxValueVel', 3), ('comboxValueAcc', 4),
            ('comboxValueDec', 5), ('comboxValueTime', 7))]
    + [('centre', combo_at('m_toolCoord', 440, 0, 125)), ('centre', combo_at('m_userCoord', 565, 0, 125)),
       ('centre', W('QLabel', 'label_5', (440, 40, 250, 200), text='')),
       ('centre', W('QPushButton', 'btnMoveCircleToP', (440, 260, 240, 40), text='将机器人移动到P点', nofocus=True))])

fin('finishing/LasertrackONCommand', 'LasertrackONCommand', ('LASERTRACK_ON', 'LASERTRACK_ON'),
    ['m_pLabelLaserTrackArgu', 'm_pLabelLaserTrackPort', 'm_pLabelLaserTrackComment'],
    [[('m_pLabelLaserTrackID', '跟踪文件号'), ('m_LaserTrackonCombox', 'QComboBox', NUM9),
      ('m_LaserTrackonCraft', '跟踪文件号1-99')],
     [('m_pLabelLaserTrackID_2', '跟踪参数表号'), ('m_LaserTrackonModeCombox', 'QComboBox', []),
      ('m_LaserTrackonCraft_2', '跟踪参数表号1-99')],
     [('m_pLabelLaserTrackID_3', '参数表延时'), ('m_LaserTrackonDelay', 'DigitalLineEdit', ''),
      ('m_LaserTrackonCraft_3', '0-10')]],
    ('m_LaserTrackonExample', '示例:LASERTRACK_ON ID=1 1'), 'widget_botton_aito_21', 'm_LaserTrackonMovSure',
    'm_LaserTrackonMovcancle', 'm_LASERTRACKONBackground', 'm_pWidgetLASERTRACKON', height=507, title_w=251)

fin('finishing/LasertrackOFFCommand', 'LasertrackOFFCommand', ('LASERTRACK_OFF', 'LASERTRACK_OFF'),
    ['m_pLabelLaserTrackoffArgu', 'm_pLabelLaserTrackoffPort', 'm_pLabelLaserTrackoffComment'],
    [[('m_pLabelLaserTrackoffID', '跟踪文件号'), ('m_LaserTrackoffCombox', 'QComboBox', NUM9),
      ('m_LaserTrackoffCraft', '跟踪文件号1-99')]],
    ('m_LaserTrackoffExample', '示例:LASERTRACK_OFF ID=1'), 'widget_botton_aito_22', 'm_LaserTrackoffMovSure',
    'm_LaserTrackoffMovcancle', 'm_LaserTrackOFFBackground', 'm_pWidgetLASERTRACKOFF', height=507, title_w=251)

fin('finishing/ArcbuiltinCommand', 'ArcbuiltinCommand', ('m_pARCBUILTINTitle', 'ARCBUILTIN'),
    ['label_90', 'label_91', 'label_92'],
    [[('label_94', '内置工艺号'), ('comboBoxID', 'QComboBox', NUM9), ('label_96', '焊机内置工艺号')],
     [('label_98', '参数A'), ('m_valueA', 'DigitalLineEdit', ''), ('label_99', '$builtin_a调用')],
     [('label_100', '参数B'), ('m_valueB', 'DigitalLineEdit', ''), ('label_97', '$builtin_b调用')],
     [('label_93', '参数C'), ('m_valueC', 'DigitalLineEdit', ''), ('label_101', '$builtin_c调用')],
     [('label_131', '参数D'), ('m_valueD', 'DigitalLineEdit', ''), ('label_132', '$builtin_d调用')],
     [('label_134', '参数E'), ('m_valueE', 'DigitalLineEdit', ''), ('label_133', '$builtin_e调用')]],
    ('label_95', '示例：ARCBUILTIN ID = 1  '), 'ARCBUILTINSback', 'm_pBtnARCBUILTINCmdEnsure', 'm_pBtnARCBUILTINCancel',
    'm_pARCBUILTINWidgetMainBackground', 'm_pWidgetARCBUILTINCenter', title_w=201)

if __name__ == '__main__':
    for path, text in FORMS.items():
        folder, cls = path.split('/')
        out = os.path.join(ROOT, 'instructions', folder, cls.lower() + '.ui')
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)
        print(out)
