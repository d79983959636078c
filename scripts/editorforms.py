#!/usr/bin/env python3
"""Drafts the Designer forms of instruction editor pages from compact tables.

The .ui files it writes are the sources the build uses (edit them in
Designer afterwards if you like); this script only saves typing the standard
page: background panel with title, centre panel with the three-column
parameter table (parameter / value / note, rows 37 pixels apart), example
line, button bar with OK and cancel.

    scripts/editorforms.py            # writes every form listed below
"""
import os
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
CUSTOM = {'DigitalLineEdit': 'QLineEdit', 'LineEditWidget': 'QLineEdit', 'SwitchButton': 'QPushButton'}
HEADERS = {'SwitchButton': 'switchbutton.h'}
COMBO_STYLE = ("background-color:#467483;\nborder-width:1px;\nborder-style:solid;\ncolor: rgb(0, 0, 0);\n"
               "background-color: rgb(255, 255, 255);\nselection-color: rgb(5, 5, 5);")
WHITE = "background-color:#ffffff;border-color:#dbf1f8;border-width:1px;border-style:solid;"
GREY = "background-color:#eeeeee;border-color:#dbf1f8;border-width:1px;border-style:solid;"


def prop(name, inner):
    return '<property name="%s">%s</property>' % (name, inner)


def geom(x, y, w, h):
    return prop('geometry', '<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect>' % (x, y, w, h))


def string(s):
    return '<string>%s</string>' % escape(s)


class W:
    def __init__(self, cls, name, g, text=None, items=None, style=None, center=False, bold=False,
                 disabled=False, checked=None, nofocus=False, frame=False):
        self.cls, self.name, self.g, self.text, self.items = cls, name, g, text, items
        self.style, self.center, self.bold, self.disabled = style, center, bold, disabled
        self.checked, self.nofocus, self.frame = checked, nofocus, frame
        self.children = []

    def xml(self, ind):
        p = ' ' * ind
        out = ['%s<widget class="%s" name="%s">' % (p, self.cls, self.name), p + ' ' + geom(*self.g)]
        if self.disabled:
            out.append(p + ' ' + prop('enabled', '<bool>false</bool>'))
        if self.bold:
            out.append(p + ' ' + prop('font', '<font><weight>75</weight><bold>true</bold></font>'))
        if self.nofocus:
            out.append(p + ' ' + prop('focusPolicy', '<enum>Qt::NoFocus</enum>'))
        if self.style is not None:
            out.append(p + ' ' + prop('styleSheet', string(self.style)))
        if self.frame:
            out.append(p + ' ' + prop('frameShape', '<enum>QFrame::StyledPanel</enum>'))
            out.append(p + ' ' + prop('frameShadow', '<enum>QFrame::Raised</enum>'))
        if self.text is not None:
            out.append(p + ' ' + prop('text', string(self.text)))
        if self.checked is not None:
            out.append(p + ' ' + prop('checked', '<bool>%s</bool>' % ('true' if self.checked else 'false')))
        if self.center:
            out.append(p + ' ' + prop('alignment', '<set>Qt::AlignCenter</set>'))
        for item in self.items or []:
            out.append(p + ' <item>' + prop('text', string(item)) + '</item>')
        for c in self.children:
            out.append(c.xml(ind + 1))
        out.append(p + '</widget>')
        return '\n'.join(out)


def cell(spec, x, y, w=231):
    """spec: (name, text) label | (name, cls, payload, opts)"""
    if spec is None:
        return None
    if len(spec) == 2:
        return W('QLabel', spec[0], (x, y, w, 38), text=spec[1], center=True)
    name, cls, payload, opts = (list(spec) + [{}])[:4]
    if cls == 'QComboBox':
        return W(cls, name, (x, y + 1, w, 36), items=payload, style=opts.get('style', COMBO_STYLE),
                 disabled=opts.get('disabled', False))
    if cls in ('DigitalLineEdit', 'LineEditWidget', 'QLineEdit'):
        return W(cls, name, (x, y, w, 38), text=payload, style=opts.get('style', WHITE),
                 disabled=opts.get('disabled', False), center=opts.get('center', False))
    if cls == 'QCheckBox':
        return W(cls, name, (x, y, w, 38), text=payload, checked=opts.get('checked', False),
                 style=opts.get('style'))
    return W(cls, name, (x, y, w, 38), text=payload, center=True)


def page(cls, title, headers, rows, example, bar, ok, cancel, bg, centre, height=504, cols=(0, 230, 460),
         widths=(231, 231, 231), extra=(), title_w=131, okText='确认', cancelText='取消', row_h=37):
    root = W('QWidget', cls, (0, 0, 714, height))
    back = W('QWidget', bg, (0, 0, 714, 449),
             style='background-color:#9bd0e2;border-color:rgb(255,255,255);border-width:1px;border-style:solid;')
    back.children.append(W('QLabel', title[0], (20, 10, title_w, 31), text=title[1],
                           style='border-width:0px;border-style:solid;'))
    mid = W('QWidget', centre, (11, 42, 691, 360), style='background-color: #d3eff5;')
    back.children.append(mid)
    for i, h in enumerate(headers):
        if h:
            mid.children.append(W('QLabel', h[0], (cols[i], 0, widths[i], 38), text=h[1], center=True, bold=True,
                                  style='background-color: #d0dee1;'))
    y = row_h
    for r in rows:
        if r and r[0] == 'full':
            mid.children.append(cell(r[1], 0, y, 691))
        else:
            for i, c in enumerate(r):
                w = cell(c, cols[i], y, widths[i])
                if w:
                    mid.children.append(w)
        y += row_h
    if example:
        mid.children.append(W('QLabel', example[0], (0, y, 691, 38), text=example[1]))
    barw = W('QFrame' if bar[1] else 'QWidget', bar[0], (0, 448, 714, 57), style='background-color:#447181;',
             frame=bar[1])
    barw.children.append(W('QPushButton', ok, (0, 0, 100, 57), text=okText, nofocus=True))
    barw.children.append(W('QPushButton', cancel, (99, 0, 100, 57), text=cancelText, nofocus=True))
    root.children += [back, barw]
    for parent, w in extra:
        target = {'page': root, 'centre': mid, 'bg': back}.get(parent)
        if target is None:
            target = next(c for c in mid.children if c.name == parent)
        target.children.append(w)
    used = sorted({c for c in CUSTOM if ('class="%s"' % c) in root.xml(0)})
    custom = ''.join('  <customwidget>\n   <class>%s</class>\n   <extends>%s</extends>\n'
                     '   <header>%s</header>\n  </customwidget>\n' % (c, CUSTOM[c], HEADERS.get(c, 'lineeditwidget.h'))
                     for c in used)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n <class>%s</class>\n%s\n'
            ' <customwidgets>\n%s </customwidgets>\n <resources/>\n <connections/>\n</ui>\n'
            % (cls, root.xml(1).replace(geom(0, 0, 714, height), geom(0, 0, 714, height) + prop('windowTitle', string('Form')), 1), custom))


TYPES8 = ["INT", "DOUBLE", "BOOL", "GINT", "GDOUBLE", "GBOOL", "DIN", "AIN"]
CMP = ["==", "<", ">", "<=", ">=", "!="]
SRC9 = ["自定义", "INT变量", "DOUBLE变量", "BOOL变量", "GINT全局变量", "GDOUBLE全局变量", "GBOOL全局变量", "DIN输入", "AIN输入"]


def condition_rows(p):
    """p: dict of the panel's object names on one page."""
    return [
        [(p['l1'], '参数类型'), (p['type'], 'QComboBox', p.get('types', TYPES8)), (p['n1'], 'INT、DOUBLE、 BOOL')],
        [(p['nameLabel'], '参数名'), (p['name'], 'QComboBox', []), (p['n2'], p.get('n2text', '1-999整数'))],
        [(p['l3'], '比较方式'), (p['compare'], 'QComboBox', CMP), (p['n3'], '比较方式')],
        [(p['l4'], '变量值来源'), (p['source'], 'QComboBox', p.get('sources', SRC9)), (p['n4'], '自定义或其他变量')],
        [(p['valueLabel'], '新参数'), (p['value'], 'DigitalLineEdit', '0'), (p['n5'], '数值')],
        [(p['svLabel'], '来源参数'), (p['sourceValue'], 'QComboBox', [], {'disabled': True, 'style': GREY}),
         (p['n6'], '已有变量名')],
    ]


FORMS = {}

# ---------------------------------------------------------------- logic
FORMS['logic/ConditionalUntilCommand'] = page(
    'ConditionalUntilCommand', ('m_cmduntillabel', 'UNTIL'),
    [('m_pLabeUNTILArgupara', '参数'), ('m_pLabelUNTILValue', '值'), ('m_pLabelUNTILComment', '注释')],
    condition_rows(dict(l1='m_pLabelUNTILArguOne_89', type='m_pUntilTypeCombobox', n1='m_pLabelUNTILArguOne_90',
                        nameLabel='m_pLabelUNTILKeyName', name='m_pUntilNameCombobox', n2='m_pLabelUNTILArguOne_87',
                        n2text='整数', l3='m_pLabelUNTILArguOne_92', compare='m_pUntilCompareCombobox',
                        n3='m_pLabelUNTILArguOne_91', l4='m_pLabelUNTILArguOne_88', source='m_pUntilSourceCombobox',
                        n4='m_pLabelUNTILArguOne_86', valueLabel='m_pUntilValueHeadLabel',
                        value='m_pUntilNewValueLineedit', n5='m_pLabelUNTILArguOne', svLabel='m_pLabelUNTILArguOne_2',
                        sourceValue='m_pUntilSourceValueCombobox', n6='m_pLabelUNTILArguOne_3')),
    ('m_pLabelUNTILExample_9', '示例：UNTIL (I000 == 1)'), ('untilbtnbackground', False),
    'm_pBtnUNTILCmdEnsure', 'm_pBtnUNTILCancel', 'm_pStackedWidgetCommandIUNTIL', 'm_pWidgetUNTILCenter')

FORMS['logic/ConditionalCraftlineCommand'] = page(
    'ConditionalCraftlineCommand', ('cmdname_CRAFTLINE', 'CRAFTLINE'),
    [('m_pLabelCRAFTLINEArgu', '参数'), ('m_pLabelCRAFTLINEValue', '值'), ('m_pLabelCRAFTLINEComment', '注释')],
    [[('m_pValueCRAFTLINELabel', '新参数'), ('m_pCRAFTLINELineEdit', 'DigitalLineEdit', '1'),
      ('m_pCRAFTLINEComment', '对应行数')]],
    ('m_pLabelCRAFTLINEExample', '示例: CRAFTLINE 1'), ('craftlinebtnbackground', False),
    'm_pBtnCRAFTLINECmdEnsure', 'm_pBtnCRAFTLINECancel', 'craftlineCmdwidget', 'm_pWidgetCRAFTLINECenter')

FORMS['logic/ConditionalCmdnoteCommand'] = page(
    'ConditionalCmdnoteCommand', ('m_pCOPYPOSTitle_7', 'CMDNOTE'), [('label_103', '注释内容')],
    [['full', ('CmdNote_edit', 'LineEditWidget', '')]],
    ('label_102', '示例：CMDNOTE ##注释内容$$'), ('COPYPOSback_7', False),
    'm_pBtnCmdNoteEnsure', 'm_pBtnCmdNoteCancel', 'm_pCOPYPOSWidgetMainBackground_7', 'm_pWidgetCOPYPOSCenter_7',
    widths=(691, 0, 0))

FORMS['logic/ConditionalPosReachableCommand'] = page(
    'ConditionalPosReachableCommand', ('m_pARRIVALJUDGETitle', 'POS_REACHABLE'),
    [('label_130', '参数'), ('label_131', '值'), ('label_132', '注释')],
    [[('label_141', '位置变量名'), ('ARRIVALJUDGE_name', 'QComboBox', []), ('label_138', '位置数据(1-999)')],
     [('label_137', '运动类型'), ('ARRIVALJUDGE_type', 'QComboBox', ['MOVJ', 'MOVL']), ('label_134', '')],
     [('label_136', '状态存入变量类型'), ('ARRIVALJUDGE_type2', 'QComboBox', ['BOOL', 'GBOOL']),
      ('label_135', '局部布尔或全局布尔')],
     [('label_140', '状态存入变量名'), ('ARRIVALJUDGE_value', 'QComboBox', []), ('label_139', '变量名')]],
    ('label_133', '示例:POS_REACHABLE MOVJ P001 A001'), ('POS_REACHABLEback', False),
    'm_pBtnARRIVALJUDGECmdEnsure', 'm_pBtnARRIVALJUDGECancel', 'm_pPOS_REACHABLEMainBackground',
    'm_pWidgetPOS_REACHABLECenter', title_w=681,
    extra=[('centre', W('QComboBox', 'ARRIVALJUDGE_p', (150, 37, 81, 38), items=['P', 'GP'], style=COMBO_STYLE))])

FORMS['logic/OperationLogicalCommand'] = page(
    'OperationLogicalCommand', ('label_33', '逻辑运算'), [('label_31', '参数'), ('label_34', '值'), ('label_30', '注释')],
    [[('label_36', '参数1类型'), ('m_pLogiTypeCombobox_1', 'QComboBox', TYPES8[:7]), ('label_29', '参数1的类型')],
     [('label_27', '参数1名'), ('m_pLogiNameCombobox_1', 'QComboBox', []), ('label_26', '参数1的变量名')],
     [('label_28', '运算类型'), ('m_pLogiOperatorCombobox', 'QComboBox', ['与 && and', '或 || or', '非 ! not']),
      ('label_35', '逻辑运算方式')],
     [('label_38', '参数2类型'), ('m_pLogiTypeCombobox_2', 'QComboBox', ['常数'] + TYPES8[:7]), ('label_37', '参数2的类型')],
     [('label_40', '参数2名'), ('m_pLogiNameCombobox_2', 'QComboBox', []), ('label_39', '参数2的变量名/数值')],
     [('label_42', '结果存入变量类型'), ('m_pLogiTypeCombobox_3', 'QComboBox', ['BOOL', 'INT', 'GBOOL', 'GINT']),
      ('label_41', '结果存入变量的类型')],
     [('label_44', '结果存入变量名'), ('m_pLogiNameCombobox_3', 'QComboBox', []), ('label_43', '将结果写入该变量')]],
    ('label_32', '示例：LOGICAL OP I001 = I001 AND I001'), ('widget_34', False),
    'm_pBtnLogiEnsure', 'm_pBtnLogiCancel', 'm_pWidgetPageSixBackground_2', 'm_pWidgetPageSixCenter_3',
    okText='确定', title_w=151,
    extra=[('centre', W('DigitalLineEdit', 'm_pLogiConstEdt', (230, 185, 231, 38), text='', style=WHITE))])

FORMS['logic/OperationClassCommand'] = page(
    'OperationClassCommand', ('m_pOperateInsertTitleLabel_4', 'ADD'),
    [('m_pLabelARCSETArgu_10', '参数'), ('m_pLabelARCSETFivePort_10', '值'), ('m_pLabelARCSETComment_10', '注释')],
    [[('m_pLabelARCSETArguOne', '变量类型'), ('m_pOperateTypeCombobox_4', 'QComboBox', ['INT', 'DOUBLE', 'GINT', 'GDOUBLE']),
      ('m_pOperateNotelabel_4', 'INT、DOUBLE')],
     [('m_pLabelARCSETArguOne_2', '变量名'), ('m_pOperateNameCombobox_4', 'QComboBox', []),
      ('m_pLabelARCSETArguOne_5', '0-999整数')],
     [('m_pLabelARCSETArguOne_3', '变量值来源'),
      ('m_pOperateSourceCombobox_4', 'QComboBox', ['自定义', 'INT变量', 'DOUBLE变量', 'GINT全局变量', 'GDOUBLE全局变量']),
      ('m_pLabelARCSETArguOne_6', '自定义或其他变量')],
     [('m_pOperateValueHeadLabel_4', '新参数'), ('m_pOperateNewValueLineedit_4', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_7', '数值')],
     [('m_pLabelARCSETArguOne_4', '来源参数'),
      ('m_pOperateSourceValueCombobox_4', 'QComboBox', [], {'disabled': True, 'style': GREY}),
      ('m_pLabelARCSETArguOne_8', '已有变量名')]],
    ('m_pLabelOperatorExample_4', '示例:ADD I001 0'), ('widget_26', False),
    'm_pBtnOperateEnsure', 'm_pBtnOperateCancel', 'm_pARCONWidgetMainBackground_6', 'm_pWidgetARCSETCenter_10',
    height=507)

for cls, t, typeItems, nameField in [('ControlStartrunCommand', 'PTHREAD_START', None, 'm_pLineEditPTHREADname'),
                                     ('ControlEndCommand', 'PTHREAD_END', None, 'm_pLineEditPTHREADname_2')]:
    FORMS['logic/' + cls] = page(
        cls, ('cmdname_' + t, t),
        [('m_pLabel%sArgu' % t, '参数'), ('m_pLabel%sValue' % t, '值'), ('m_pLabel%sComment' % t, '注释')],
        [[('m_pValue%sLabel_2' % t, '类型'), ('m_pPTHREADType', 'QComboBox', ['局部后台', '全局后台']),
          ('m_p%sComment_2' % t, '')],
         [('m_pValue%sLabel' % t, '后台任务'), (nameField, 'QLineEdit', '', {'center': True}),
          ('m_p%sComment' % t, '后台程序')]],
        ('m_pLabel%sExample' % t, '示例: %s [$程序文件名$]' % t), ('%sbtnbackground' % t, False),
        'm_pBtn%sCmdEnsure' % t, 'm_pBtn%sCancel' % t, '%sCmdwidget' % t, 'm_pWidget%s' % t)

FORMS['logic/ControlStoprunCommand'] = page(
    'ControlStoprunCommand', ('m_pSTOPRUNTitleLabel', 'STOPRUN'), [('m_pLabelSTOPRUNArgu', '参数')],
    [['full', ('m_pLabelSTOPRUNArgu_2', 'STOPRUN')]],
    ('m_pLabelSTOPRUNExample', '示例：STOPRUN'), ('STOPRUNback', False),
    'm_pBtnSTOPRUNCmdEnsure', 'm_pBtnSTOPRUNCancel', 'm_pSTOPRUNWidgetMainBackground', 'm_pWidgetSTOPRUNCenter',
    widths=(691, 0, 0), title_w=200)

for cls, sfx, t, comboName, items, nameField in [
        ('ControlContinuerunCommand', '_2', 'CONTINUERUN', 'm_pLabelCONTINUERUNType', ['主程序', '局部后台'],
         'm_pLineEditCONTINUERUNname'),
        ('ControlPauserunCommand', '', 'PAUSERUN', 'm_pLabelPAUSERUNType', ['全部', '主程序', '局部后台'],
         'm_pLineEditPAUSERUNname')]:
    cont = sfx == '_2'
    FORMS['logic/' + cls] = page(
        cls, ('m_pPAUSERUNTitleLabel' + sfx, t),
        [('m_pLabelPAUSERUNArgu_4' if cont else 'm_pLabelPAUSERUNArgu', '参数'),
         ('m_pLabelPAUSERUNValue' + sfx, '值'),
         ('m_labelPAUSERUNComment_4' if cont else 'm_labelPAUSERUNComment', '注释')],
        [[('m_pLabelPAUSERUNArgu_6' if cont else 'm_pLabelPAUSERUNArgu_3', ' 类型'), (comboName, 'QComboBox', items),
          ('m_labelPAUSERUNComment_5' if cont else 'm_labelPAUSERUNComment_2', '')],
         [('m_pLabelPAUSERUNArgu_5' if cont else 'm_pLabelPAUSERUNArgu_2', '程序'),
          (nameField, 'LineEditWidget', '', {'center': True}),
          ('m_labelPAUSERUNComment_6' if cont else 'm_labelPAUSERUNComment_3', '')]],
        ('m_pLabelPAUSERUNExample' + sfx, '示例:%s %s' % (t, 'MAIN' if cont else 'ALL')),
        ('PAUSERUNback' + sfx, False), 'm_pBtn%sCmdEnsure' % t, 'm_pBtn%sCancel' % t,
        'm_pPAUSERUNWidgetMainBackground' + sfx, 'm_pWidgetPAUSERUNCenter' + sfx, title_w=200)

FORMS['logic/TimerInsertClass'] = page(
    'TimerInsertClass', ('m_pLabelTIMERCommandType', 'TIMER'),
    [('m_pLabelTimerArgu', '参数'), ('m_pLabelTimerValue', '值'), ('m_pLabelTimerComment', '注释')],
    [[('m_pLabelARCSETArguOne_80', '变量值来源'),
      ('m_timeSourceCombox', 'QComboBox', ['自定义', 'INT变量', 'DOUBLE变量', 'GINT全局变量', 'GDOUBLE全局变量']),
      ('m_pLabelARCSETArguOne_81', '自定义或其他变量')],
     [('m_pOperateValueHeadLabel_2', '新参数'), ('m_pLineEditTIMER', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_37', '数值(0.01-9999s)')],
     [('m_pLabelARCSETArguOne_78', '来源参数'), ('m_sourceParamCombox', 'QComboBox', [], {'disabled': True, 'style': GREY}),
      ('m_pLabelARCSETArguOne_79', '已有变量名')]],
    ('m_pLabelTIMERExample', '示例: TIMER T = 1'), ('widget_8', False),
    'm_pBtnTIMEREnsure', 'm_pBtnTIMERCancel', 'm_pWidgetTIMEBackground', 'm_pWidgetTIMERCenter', height=507)

FORMS['logic/IntVariableCommand'] = page(
    'IntVariableCommand', ('m_pVariantInsertTitleLabel', 'INT变量'),
    [('m_pLabelARCSETArgu_6', '参数'), ('m_pLabelARCSETFivePort_6', '值'), ('m_pLabelARCSETComment_6', '注释')],
    [[('m_pLabelARCSETArguOne_82', '变量类型'), ('m_VarIntTypeCombobox', 'QComboBox', ['INT', 'GINT']),
      ('m_pOperateNotelabel_12', 'INT，GINT')],
     [('m_pLabelVariantInsertNamelabel', '变量名'), ('m_pVariantNameLineedit', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_46', '变量名')],
     [('m_pLabelARCSETArguOne_47', '变量值来源'),
      ('m_pVariantSourceCombobox', 'QComboBox',
       ['自定义', 'INT变量', 'DOUBLE变量', 'BOOL变量', 'GINT变量', 'GDOUBLE变量', 'GBOOL变量']),
      ('m_pLabelARCSETArguOne_44', '自定义或其他变量')],
     [('m_pVariantValueLabel', '新参数'), ('m_pVariantNewValueLineedit', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_34', '数值')],
     [('m_pLabelARCSETArguOne_38', '来源参数'), ('m_pVariantSourceValueCombobox', 'QComboBox', [], {'style': GREY}),
      ('m_pLabelARCSETArguOne_39', '已有变量名')]],
    ('m_pLabelVariableExample', '示例:INT I001 = 0'), ('widget_25', False),
    'm_pBtnVariantEnsure', 'm_pBtnVariantCancel', 'm_pARCONWidgetMainBackground_5', 'm_pWidgetARCSETCenter_6',
    height=507, extra=[('centre', W('QComboBox', 'm_pSetVariantCombobox', (230, 75, 231, 36), items=[], style=COMBO_STYLE))])

FORMS['logic/WriteFileCommand'] = page(
    'WriteFileCommand', ('m_pSwitchAixsTitleLabel_2', 'FORCESET'),
    [('m_pLabelARCSETArgu_10', '参数'), ('m_pLabelARCSETFivePort_11', '值'), ('m_pLabelARCSETComment_10', '注释')],
    [[('m_pLabelARCSETArguOne_55', '变量类型'), ('m_pFORCESETTypeCombobox', 'QComboBox', ['GINT', 'GDOUBLE', 'GBOOL']),
      ('m_pOperateNotelabel_2', 'INT、DOUBLE、BOOL')],
     [('m_pLabelARCSETArguOne_59', '变量名'), ('m_pFORCESETNameCombobox', 'QComboBox', []),
      ('m_pLabelARCSETArguOne_64', '1-999整数')]],
    ('m_pSwitchAxisNoteLabel_2', '示例：FORCESET GI001'), ('widget_282', False),
    'm_pBtnForceSetEnsure', 'm_pBtnForceSetCancel', 'm_pARCONWidgetMainBackground_8', 'm_pWidgetARCSETCenter_10',
    height=507)

# ---------------------------------------------------------------- control
FORMS['control/ConditionalIfCommand'] = page(
    'ConditionalIfCommand', ('m_pLabelPageSixCommandType', 'IF指令'),
    [('m_pLabelIFArgu_12', '参数'), ('m_pLabelIFivePort_13', '值'), ('m_pLabelIFComment_12', '注释')],
    condition_rows(dict(l1='m_pLabelIFArguOne_78', type='m_pIFTypeCombobox', n1='m_pLabelIFArguOne_75',
                        nameLabel='m_pLabelIFKeyName', name='m_pIFNameCombobox', n2='m_pLabelIFArguOne_71',
                        l3='m_pLabelIFArguOne_74', compare='m_pIFCompareCombobox', n3='m_pLabelIFArguOne_77',
                        l4='m_pLabelIFArguOne_70', source='m_pIFSourceCombobox', n4='m_pLabelIFArguOne_76',
                        valueLabel='m_pIFValueHeadLabel', value='m_pIFNewValueLineedit', n5='m_pLabelIFArguOne_37',
                        svLabel='m_pLabelIFArguOne_79', sourceValue='m_pIFSourceValueCombobox',
                        n6='m_pLabelIFArguOne_69')),
    ('m_pLabelIFELSEExample', '示例：IF (I000 == 1)'), ('frame_2', True),
    'm_pBtnIFEnsure', 'm_pBtnIFCancel', 'm_pWidgetPageSixBackground', 'm_pWidgetPageSixCenter')

FORMS['control/ConditionalElseCommand'] = page(
    'ConditionalElseCommand', ('cmdname_AITOOFF_2', 'ELSE'), [('m_pLabelAITOOFFArgu_15', '参数')],
    [['full', ('m_pAITOFFoteLabel_4', 'ELSE')]],
    ('m_pAITOOFFNoteLabel_3', '示例：ELSE'), ('frame_3', True),
    'm_pBtnELSESure', 'm_pBtnELSECancel', 'm_AITOOFFWidgetMainBackground_2', 'm_pWidgetAITOOFF_2', widths=(691, 0, 0))

FORMS['control/ConditionalCallCommand'] = page(
    'ConditionalCallCommand', ('m_pLabelPageFiveCommandType', 'CALL'),
    [('m_pLabelPageFiveArgu', '参数'), ('m_pLabelPageFivePort', '值'), ('m_pLabelPageFiveComment', '注释')],
    [[('m_pLabelPageFiveArguOne', 'CALL'), ('m_pLineEditCallname', 'QLineEdit', '', {'center': True}),
      ('m_pLabelPageFiveCommentOne', '调用程序名称')]],
    ('m_pLabelPageFiveExample', '示例：CALL [$程序文件名$]'), ('frame', True),
    'm_pBtnCALLEnsure', 'm_pBtnCALLCancel', 'm_pWidgetPageFiveMainBackground', 'm_pWidgetPageFiveCenter')

FORMS['control/ConditionalWhileCommand'] = page(
    'ConditionalWhileCommand', ('m_pOperateInsertTitleLabel_2', 'WHILE'),
    [('m_pLabelARCSETArgu_8', '参数'), ('m_pLabelARCSETFivePort_8', '值'), ('m_pLabelARCSETComment_8', '注释')],
    condition_rows(dict(l1='m_pLabelARCSETArguOne_62', type='m_pWhileTypeCombobox', n1='m_pLabelARCSETArguOne_63',
                        nameLabel='m_pLabelWHILEKeyName', name='m_pWhileNameCombobox', n2='m_pLabelARCSETArguOne_60',
                        l3='m_pLabelARCSETArguOne_73', compare='m_pWhileCompareCombobox',
                        n3='m_pLabelARCSETArguOne_72', l4='m_pLabelARCSETArguOne_61', source='m_pWhileSourceCombobox',
                        n4='m_pLabelARCSETArguOne_58', valueLabel='m_pWhileValueHeadLabel',
                        value='m_pWhileNewValueLineedit', n5='m_pLabelARCSETArguOne_36',
                        svLabel='m_pLabelARCSETArguOne_56', sourceValue='m_pWhileSourceValueCombobox',
                        n6='m_pLabelARCSETArguOne_57')),
    ('m_pLabelARCSETExample_8', '示例：WHILE (I000 == 1)'), ('frame_5', True),
    'm_pBtnWHILECmdEnsure', 'm_pBtnWHILECancel', 'm_pStackedWidgetCommandIWHILE', 'm_pWidgetARCSETCenter_8')

FORMS['control/ConditionalWaitCommand'] = page(
    'ConditionalWaitCommand', ('m_pLabelWAITCommandType', 'WAIT'),
    [('m_pLabelWAITArgu_13', '参数'), ('m_pLabelIFivePort_14', '值'), ('m_pLabelIFComment_13', '注释')],
    condition_rows(dict(l1='m_pLabelIFArguOne_83', type='m_pWAITTypeCombobox', n1='m_pLabelIFArguOne_82',
                        types=TYPES8 + ['READ_DOUT'], sources=SRC9 + ['READ_DOUT输出'],
                        nameLabel='m_pLabelWAITKeyName', name='m_pWAITNameCombobox', n2='m_pLabelIFArguOne_85',
                        l3='m_pLabelIFArguOne_81', compare='m_pWAITCompareCombobox', n3='m_pLabelIFArguOne_86',
                        l4='m_pLabelIFArguOne_73', source='m_pWAITSourceCombobox', n4='m_pLabelIFArguOne_80',
                        valueLabel='m_pWAITValueHeadLabel', value='m_pWAITNewValueLineedit', n5='m_pLabelIFArguOne_38',
                        svLabel='m_pLabelIFArguOne_84', sourceValue='m_pWAITSourceValueCombobox',
                        n6='m_pLabelIFArguOne_72'))
    + [[('m_pLabelIFArguOne_88', ''), ('m_plineEditWAITTimer', 'DigitalLineEdit', '', {'disabled': True}),
        ('m_pLabelIFArguOne_87', '等待时间')],
       [('m_pLabelIFArguOne_97', '是否连续'), ('m_pWAITIsWaitCombobox', 'QComboBox', ['否', '是']),
        ('m_pLabelIFArguOne_98', 'PL是否连续')]],
    ('m_pLabelIFExample_10', '示例：WAIT(I001 == 0)NOW = 0'), ('frame_4', True),
    'm_pBtnWAITEnsure', 'm_pBtnWAITCancel', 'm_pWidgetWAITBackground', 'm_pWidgetWAITCenter',
    extra=[('centre', W('QCheckBox', 'm_pCheckBoxWAITTimer', (80, 259, 80, 38), text='Time', checked=False,
                        style='border:none;'))])

JUMP_PANEL = dict(l1='m_pLabelIFArguOne_96', type='m_pJUMPTypeCombobox', n1='m_pLabelIFArguOne_93',
                  nameLabel='m_pLabelJUMPKeyName', name='m_pJUMPNameCombobox', n2='m_pLabelIFArguOne_95',
                  l3='m_pLabelIFArguOne_88', compare='m_pJUMPCompareCombobox', n3='m_pLabelIFArguOne_90',
                  l4='m_pLabelIFArguOne_92', source='m_pJUMPSourceCombobox', n4='m_pLabelIFArguOne_91',
                  valueLabel='m_pJUMPValueHeadLabel', value='m_pJUMPNewValueLineedit', n5='m_pLabelIFArguOne_39',
                  svLabel='m_pLabelIFArguOne_89', sourceValue='m_pJUMPSourceValueCombobox', n6='m_pLabelIFArguOne_94')


def jump_group():
    g = W('QWidget', 'widget_checkCondition', (0, 111, 691, 223))
    y = 0
    for r in condition_rows(JUMP_PANEL):
        for i, c in enumerate(r):
            g.children.append(cell(c, (0, 230, 460)[i], y))
        y += 37
    return g


FORMS['control/ConditionalJumpCommand'] = page(
    'ConditionalJumpCommand', ('cmdname_jump', 'JUMP'),
    [('m_pLabelARCSETArgu_13', '参数'), ('m_pLabelARCSETFivePort_14', '值'), ('m_pLabelARCSETComment_13', '注释')],
    [[('m_pLabelARCSETArguOne_70', '标签名'), ('m_pSwitchLabelCombobox', 'QComboBox', []),
      ('m_pOperateNotelabel_5', '字母开头的字符串')],
     ['full', ('m_pJUMPConditionCheckBox', 'QCheckBox', '判断条件', {'checked': True,
                                                                   'style': 'background-color: #d0dee1;'})]],
    None, ('frame_7', True), 'm_pBtnJumpSure', 'm_pBtnJumpCancel', 'm_pulseWidgetMainBackground_3',
    'm_pWidgetARCSETCenter_13',
    extra=[('centre', jump_group()),
           ('centre', W('QLabel', 'm_pSwitchAxisNoteLabel_5', (0, 333, 691, 38), text='示例：JUMP * Tip WHEN(I001 == 0)'))])

FORMS['control/ConditionalLabelCommand'] = page(
    'ConditionalLabelCommand', ('cmdname_jumpLabel', 'LABEL'),
    [('m_pLabelARCSETArgu_12', '参数'), ('m_pLabelARCSETFivePort_13', '值'), ('m_pLabelARCSETComment_12', '注释')],
    [[('m_pLabelARCSETArguOne_69', '标签名'), ('labelTip', 'LineEditWidget', '', {'center': True}),
      ('m_pOperateNotelabel_4', '汉字,字母或数字开头的字符串')]],
    ('m_pSwitchAxisNoteLabel_4', '示例：LABEL * tip'), ('frame_6', True),
    'm_pBtnJumpLabelSure', 'm_pBtnJumpLabelCancel', 'm_pulseWidgetMainBackground_2', 'm_pWidgetARCSETCenter_12')

FORMS['control/GearinCommand'] = page(
    'GearinCommand', ('m_pTitleLabel', 'GEARIN'),
    [('m_pLabeGearinArg', '参数'), ('m_pLabelGearinValue', '值'), ('m_pLabelGearinComment', '注释')],
    [[('m_pLabeGearinArg_2', '主轴'), ('m_pSpindleCombobox', 'QComboBox', ['J1', 'J2', 'J3', 'J4', 'J5', 'J6']),
      ('m_pLabelGearinComment_2', '主轴')],
     [('m_pLabeGearinArg_3', '随动轴'), ('m_pServoAxisCombobox', 'QComboBox', ['O1', 'O2', 'O3', 'O4', 'O5']),
      ('m_pLabelGearinComment_3', '要跟随移动的外部轴')],
     [('m_pLabeGearinArg_4', '比例关系（k）'), ('m_pRatioLineedit', 'DigitalLineEdit', '0'),
      ('m_pLabelGearinComment_4', '主轴速(°/s)*k=随动轴速（°/s）')]],
    ('m_pLabelGearinComment_5', '示例：GEARIN J1 O1 22.22'), ('btnback', False),
    'm_pBtnGearinEnsure', 'm_pBtnGearinvCancel', 'm_pGearinWidgetMainBackground', 'm_pWidgetGearinCenter',
    height=507, cols=(0, 199, 398), widths=(200, 200, 292))

FORMS['control/SwitchtoolCommand'] = page(
    'SwitchtoolCommand', ('m_pSwitchAixsTitleLabel', 'SWITCHTOOL'),
    [('m_pLabelArgu', '参数'), ('m_pLabelValue', '值'), ('m_pLabelComment', '注释')],
    [[('m_pLabelArgu_2', '变量类型'), ('m_pVarTypeCombobox', 'QComboBox', ['自选', 'INT', 'GINT']),
      ('m_pLabelComment_2', '自选或变量')],
     [('m_pLabelArgu_3', '工具坐标'),
      ('m_pSwitchAxisValueCombobox', 'QComboBox', ['无', '1', '2', '3', '4', '5', '6', '7', '8', '9']),
      ('m_pLabelComment_3', '1-9整数')]],
    ('m_pSwitchAxisNoteLabel', '示例：SWITCHTOOL (1)'), ('frame', True),
    'm_pBtnSwitchAixsEnsure', 'm_pBtnSwitchAixsCancel', 'm_pARCONWidgetMainBackground_7', 'm_pWidgetARCSETCenter_9',
    title_w=291)

FORMS['control/UsercoordTransCommand'] = page(
    'UsercoordTransCommand', ('m_pUserCoordTransTitle', 'USERCOORD_TRANS'),
    [('m_pLabelARCSETArgu_17', '参数'), ('m_pLabelARCSETFivePort_18', '值'), ('m_pLabelARCSETComment_17', '注释')],
    [[('m_pSwitchAxisKeylabel_%d' % (i + 2), '用户坐标' + c),
      ('m_pCoord%sTransValueCombobox' % c, 'QComboBox', [str(n) for n in range(1, 10)]),
      ('m_pLabelARCSETArguOne_%d' % n, '1-999整数')] for i, (c, n) in enumerate([('A', 83), ('B', 84), ('C', 86)])],
    ('m_pSwitchAxisNoteLabel_9', '示例：USERCOORD_TRANS (1) (1) (1)'), ('SENDbtnbackground_3', False),
    'm_pBtnUSERCOORDTRANSCmdEnsure', 'm_pBtnUSERCOORDTRANSCancel', 'm_pARCONWidgetMainBackground_9',
    'm_pWidgetARCSETCenter_17', title_w=421)

FORMS['control/ScrewCommand'] = page(
    'ScrewCommand', ('m_pLabelSCREW', 'SCREW'),
    [('m_pLabelSCREWArgu', '参数'), ('m_pLabelSCREWPort', '值'), ('m_pLabelSCREWComment', '注释')],
    [[('m_pLabelSCREWArgu_2', '程序号'), ('m_pScrewProID', 'QComboBox', [str(n) for n in range(16)]),
      ('m_pLabelSCREWComment_2', '程序号')],
     [('m_pLabelSCREWArgu_3', '模式'), ('m_pScrewMode', 'QComboBox', ['拧紧', '拧松', '自由旋转']),
      ('m_pLabelSCREWComment_3', '螺丝机模式')],
     [('m_pLabelSCREWArgu_4', '结果存入变量类型'),
      ('m_pScrewVarType', 'QComboBox', ['INT', 'DOUBLE', 'BOOL', 'GINT', 'GDOUBLE', 'GBOOL']),
      ('m_pLabelSCREWComment_4', '动作结果存入变量类型')],
     [('m_pLabelSCREWArgu_5', '结果存入变量名'), ('m_pScrewVarName', 'QComboBox', []),
      ('m_pLabelSCREWComment_5', '动作结果存入变量名')],
     [('m_pLabelSCREWArgu_6', '最长旋转时间'), ('m_pScrewMaxSpinTime', 'DigitalLineEdit', '', {'disabled': True}),
      ('m_pLabelSCREWComment_6', '自由旋转最长时间（s）')]],
    ('m_pLabelSCREWExample', ' 示例: SCREW ID = 1 TIGHT I001'), ('frame_SCREW', True),
    'm_pBtnSCREWEnsure', 'm_pBtnSCREWCancel', 'widget_SCREW', 'm_pSCREWWidgetCenter', okText='确定')

FORMS['control/MresetCommand'] = page(
    'MresetCommand', ('m_pLabelMRESETCommandType', 'MRESET'),
    [('m_pLabelTimerArgu', '参数'), ('m_pLabelTimerValue', '值'), ('m_pLabelTimerComment', '注释')],
    [[('m_pLabelARCSETArguOne_80', 'MRESET'),
      ('m_mresetSourceCombox', 'QComboBox', ['全部轴', 'O1', 'O2', 'O3', 'O4', 'O5']),
      ('m_pLabelARCSETArguOne_81', '将外部轴位置变更为一圈内的位置')]],
    ('m_pLabelTimerExample', '示例: MRESET 0'), ('widget_8', False),
    'm_pBtnMRESETEnsure', 'm_pBtnMRESETCancel', 'm_pWidgetMRESETBackground', 'm_pWidgetTIMERCenter',
    cols=(0, 190, 410), widths=(191, 221, 281))

FORMS['control/ExtmovCommand'] = page(
    'ExtmovCommand', ('m_pVariantInsertTitleLabel', 'EXTMOV'),
    [('m_pLabeExtMovlArg', '参数'), ('m_pLabelExtMovValue', '值'), ('m_pLabelExtMovComment', '注释')],
    [[('m_pLabelARCSETArguOne_82', '外部轴'), ('m_ExtAxleTypeCombobox', 'QComboBox', ['O1', 'O2', 'O3', 'O4', 'O5']),
      ('m_pOperateNotelabel_12', '要运动的外部轴')],
     [('m_pLabelVariantInsertNamelabel', '类型'), ('m_pMovTypeCombobox', 'QComboBox', ['随动', '恒速']),
      ('m_pLabelARCSETArguOne_46', '恒速运动/随实时线速度改变速度')],
     [('m_pLabelARCSETArguOne_47', '速度值来源'),
      ('m_pSpeedSourceCombobox', 'QComboBox', ['手填值', 'INT变量', 'DOUBLE变量', 'GINT变量', 'GDOUBLE变量']),
      ('m_pLabelARCSETArguOne_44', '变量或手填值')],
     [('m_pVariantValueLabel', '变量名'), ('m_pVariantTypeCombobox', 'QComboBox', []),
      ('m_pLabelARCSETArguOne_34', '变量名')],
     [('m_pHandValueLabel', '手填值'), ('m_pHandValueLineedit', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_39', '手填值')],
     [('m_pSpeedproportionfactorLabel', 'k'), ('m_pSpeedproportionfactorLineedit', 'DigitalLineEdit', '0'),
      ('m_pLabelARCSETArguOne_35', '线速度(mm/s)*k=外部轴速度(°/s)')]],
    ('m_pSwitchAxisNoteLabel_3', '示例：EXTMOV O1 FOLLOW 22.22'), ('btnback', False),
    'm_pBtnExtMovEnsure', 'm_pBtnExtMovCancel', 'm_pARCONWidgetMainBackground_5', 'm_pWidgetARCSETCenter_6',
    cols=(0, 199, 398), widths=(200, 200, 293))


# ---------------------------------------------------------------- motion
SRC5 = ['自定义', 'INT', 'DOUBLE', 'GINT', 'GDOUBLE']
SRC3 = ['自定义', 'INT', 'GINT']
COORDS = ['关节', '直角', '工具', '用户']
MOV_COLS, MOV_W = (0, 70, 180, 280), (71, 111, 101, 131)


def mov_extra():
    over = lambda cls, name, row, col, **kw: ('centre', (
        W(cls, name, (MOV_COLS[col], 37 * row + 1, MOV_W[col], 36), style=COMBO_STYLE, **kw) if cls == 'QComboBox'
        else W(cls, name, (MOV_COLS[col], 37 * row, MOV_W[col], 38),
               style=WHITE if cls == 'DigitalLineEdit' else None, center=True, **kw)))
    extra = [
        over('QComboBox', 'm_Gname', 1, 2), over('QComboBox', 'comboxPosValue', 1, 2),
        over('QComboBox', 'comboxPageThreeArguTwoValue', 2, 2), over('QComboBox', 'comboxPageThreeArguThreeValue', 3, 2),
        over('QComboBox', 'comboxPageThreeArguSixValue', 4, 2), over('QComboBox', 'comboxPageThreeArguSevenValue', 5, 2),
        over('QComboBox', 'comboxPageThreeArguTimeValue', 6, 2),
        over('QLabel', 'm_pLabelPageCommandCIL', 7, 0, text='ID'), over('QLabel', 'edge_polishid_label_4', 7, 1, text='无'),
        over('QComboBox', 'm_pComboBoxCIL', 7, 2, items=['1', '2', '3']),
        over('QComboBox', 'comboxSpinValue', 7, 2), over('DigitalLineEdit', 'edge_polishtimes', 7, 2, text='1'),
        ('bg', W('QComboBox', 'm_MovlOrMovj', (10, 2, 140, 35), items=['MOVJ', 'MOVL'], style=COMBO_STYLE)),
        ('centre', W('QPushButton', 'btnMoveToP', (420, 310, 130, 50), text='将机器人\n移动到P点', nofocus=True)),
        ('centre', W('QPushButton', 'btnSetCurToP', (550, 310, 130, 50), text='将当前位置\n设置为P点', nofocus=True)),
        ('centre', W('QLabel', 'movhandoplabel', (449, 363, 96, 31), text='手动修改：')),
        ('centre', W('SwitchButton', 'handOpSwitchButton', (555, 362, 60, 35), nofocus=True)),
    ]
    panel = W('QWidget', 'ppointtabwidget', (411, 37, 291, 272))
    panel.children += [W('QComboBox', 'currentLocation', (80, 0, 100, 38), items=COORDS, style=COMBO_STYLE),
                       W('QComboBox', 'pPointCombox', (180, 0, 100, 38), items=COORDS, style=COMBO_STYLE),
                       W('QLabel', 'label_151', (0, 40, 80, 30), text='轴', center=True),
                       W('QLabel', 'label_152', (80, 40, 100, 30), text='当前位置', center=True),
                       W('QLabel', 'label_posname', (180, 40, 100, 30), text='P点位置', center=True)]
    for k, (y, name) in enumerate(zip((69, 97, 126, 155, 184, 213, 242), ('S', 'L', 'U', 'R', 'B', 'T', 'Ψ'))):
        panel.children += [W('QLabel', 'label_Axis%d' % (k + 1), (0, y, 80, 30), text=name, center=True),
                           W('QLabel', 'label_C%d' % k, (80, y, 100, 30), text='nan', center=True),
                           W('DigitalLineEdit', 'label_P%d' % k, (180, y, 100, 30), text='0', style=WHITE)]
    extra.append(('centre', panel))
    return extra


FORMS['motion/PointToPointCommand'] = page(
    'PointToPointCommand', ('m_pLabelPageCommandMOVType', 'MOVL'),
    [('m_pLabelPageThreeArgu', '参数名'), ('m_pLabelPageThreeArgu_2', '参数来源'), ('m_pLabelPageThreeValue', '参数值'),
     ('m_pLabelPageThreeComment', '注释')],
    [[('m_pLabelPageThreeArguTwo_2', '点位'),
      ('m_pLabelPnameHead', 'QComboBox', ['P', 'GP', 'P$INT', 'P$GINT', 'GP$INT', 'GP$GINT']),
      ('m_Pname', 'QComboBox', []), ('m_pLabelMovCommentPos', '范围（1-999）')],
     [('m_pLabelPageThreeArguTwo', 'VJ'), ('comboxPageThreeArguTwo', 'QComboBox', SRC5),
      ('m_pLineEditValueTwo', 'DigitalLineEdit', '10', {'center': True}), ('m_pLabelMovCommentSpeed', '范围(1-100)')],
     [('m_pLabelPageThreeArguThree', 'PL'), ('comboxPageThreeArguThree', 'QComboBox', SRC3),
      ('m_pLineEditValueThree', 'DigitalLineEdit', '0', {'center': True}), ('m_pLabelMovCommentPL', '范围(0-5)')],
     [('m_pLabelPageThreeArguSix', 'ACC'), ('comboxPageThreeArguSix', 'QComboBox', SRC5),
      ('m_pLineEditValueSix', 'DigitalLineEdit', '10', {'center': True}), ('m_pLabelMOVCommentACC', '比率(1-100)')],
     [('m_pLabelPageThreeArguSeven', 'DEC'), ('comboxPageThreeArguSeven', 'QComboBox', SRC5),
      ('m_pLineEditValueSeven', 'DigitalLineEdit', '10', {'center': True}), ('m_pLabelPageMOVCommentDEC', '比率(1-100)')],
     [('m_pLabelPageThreeArguTime', 'TIME'), ('comboxPageThreeArguTime', 'QComboBox', SRC5),
      ('m_pLineEditValueTime', 'DigitalLineEdit', '0', {'center': True}), ('m_pLabelPageMOVCommentTime', '自然数(ms)')],
     [('movca_spinning', 'SPIN'), ('comboxSpinSource', 'QComboBox', SRC3),
      ('movca_spinningbtn', 'QComboBox', ['姿态不变', '六轴不转', '六轴旋转']), ('movca_meaning', '绕工具末梢旋转')],
     [('m_pLabelPageThreeArguFive', 'ANGLE'), ('edge_polishid_label_3', '无'),
      ('edge_polishangle', 'DigitalLineEdit', '0', {'center': True}), ('m_pLabelPageThreeCommentFive', '-180,+180')],
     [('edge_polishid_label', 'ID'), ('edge_polishid_label_2', '无'), ('edge_polishID', 'QComboBox', []),
      ('edge_polishid_meaning', '1-99')]],
    ('m_pLabelPageThreeExample', '示例：MOVJ P001 VJ = 10% PL = 0 ACC = 10 DEC = 10'), ('widget_4', False),
    'm_pBtnMOVEnsure', 'm_pBtnMOVCancel', 'm_pWidgetStackedWidgetPageThree', 'm_pWidgetPageThreeCenter',
    height=507, cols=MOV_COLS, widths=MOV_W, extra=mov_extra(), title_w=200)

FORMS['motion/IncrementCommand'] = page(
    'IncrementCommand', ('m_pLabelPageCommandIMOVType', 'IMOV'),
    [('m_pLabelIMOVArgu', '参数名'), ('m_pLabelIMOVArgu_2', '参数来源'), ('m_pLabelIMOVValue', '参数值'),
     ('m_pLabelIMOVComment', '注释')],
    [[('m_pLabelIMOVArguOne', 'S'), ('label_91', '无'), ('m_pLineEditIMOVValueOne', 'LineEditWidget', ''),
      ('m_pLabelIMOVCommentOne', '位置数据')],
     [('m_pLabelIMOVArguTwo', 'V'), ('comboxSourceVel', 'QComboBox', SRC5),
      ('m_pLineEditIMOVValueTwo', 'DigitalLineEdit', '10', {'center': True}), ('m_pLabelIMOVCommentTwo', '速度范围1-100')],
     [('m_pLabelIMOVArguThree', 'PL'), ('comboxSourcePl', 'QComboBox', SRC3),
      ('m_pLineEditIMOVValueThree', 'DigitalLineEdit', '0', {'center': True}),
      ('m_pLabelIMOVCommentThree', '定位等级，速度范围0-5')],
     [('m_pLabelIMOVArguFour', '用户坐标'), ('label_92', '无'),
      ('m_pComboIMOVCoord', 'QComboBox', ['RF(关节坐标)', 'BF(直角坐标)', 'TF(工具坐标)', 'UF(用户坐标)']),
      ('m_pLabelIMOVCommentFour', '')],
     [('m_pLabelIMOVArguFive', 'UNTIL'), ('label_93', '无'), ('m_pLabelIMOVValueFive', ''),
      ('m_pLabelIMOVCommentFive', '')],
     [('m_pLabelIMOVArguSix', 'ACC'), ('comboxSourceAcc', 'QComboBox', SRC5),
      ('m_pLineEditIMOVValueSix', 'DigitalLineEdit', '1', {'center': True}), ('m_pLabelIMOVCommentSix', '加速度调整比率')],
     [('m_pLabelIMOVArguSeven', 'DEC'), ('comboxSourceDec', 'QComboBox', SRC5),
      ('m_pLineEditIMOVValueSeven', 'DigitalLineEdit', '1', {'center': True}),
      ('m_pLabelIMOVCommentSeven', '减速度调整比率')],
     [('m_pLabelIMOVArguEight', 'TIME'), ('comboxSourceTime', 'QComboBox', SRC5),
      ('m_pLineEditIMOVValueEight', 'DigitalLineEdit', '0', {'center': True}),
      ('m_pLabelIMOVCommentEight', '提前执行,自然数(ms)')]],
    ('m_pLabelIMOVExample', '例如: IMOV S001 V = 10mm/s BF PL = 0 ACC = 10 DEC = 10'), ('widget_5', False),
    'm_pBtnIMOVEnsure', 'm_pBtnIMOVCancel', 'm_pWidgetStackedCommandIMOV', 'm_pWidgetIMOVCenter',
    cols=(0, 120, 290, 460), widths=(121, 171, 171, 231), height=507,
    extra=[('centre', W('QComboBox', name, (290, 37 * row + 1, 171, 36), style=COMBO_STYLE))
           for name, row in (('comboxValueVel', 2), ('comboxValuePl', 3), ('comboxValueAcc', 6),
                             ('comboxValueDec', 7), ('comboxValueTime', 8))])

FORMS['motion/GlobalVelocityCommand'] = page(
    'GlobalVelocityCommand', ('m_pLabelSPEEDCommandType', 'SPEED'),
    [('label_11', '参数'), ('label_12', '值'), ('label_13', '注释')],
    [[('m_pLabelSPEEDArgu', '全局速度(%)'), ('m_pLineEditSPEED', 'DigitalLineEdit', '', {'center': True}),
      ('label_14', '(速度范围：1~200%）')]],
    ('m_pLabelSPEEDExample', '示例：SPEED = 10% '), ('widget_15', False),
    'm_pBtnSPEEDEnsure', 'm_pBtnSPEEDCancel', 'm_pWidgetSPEEDBackground', 'm_pWidgetSPEEDCenter', height=507)

if __name__ == '__main__':
    for path, text in FORMS.items():
        folder, cls = path.split('/')
        out = os.path.join(ROOT, 'instructions', folder, cls.lower() + '.ui')
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)
        print(out)
