// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

D// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

N// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

D// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

U// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

.// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

.// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

M// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

#// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

U// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

.// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

=// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

M// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

1// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

-// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

M// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

D// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

1// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

-// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

M// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

0// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

1// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

-// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

J// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

E// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

C// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

*// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

=// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

~// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

/// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

.// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

f// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

N// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

U// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

j// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

D// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

N// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

D// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

U// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

O// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

k// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

A// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

A// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

W// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

C// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

=// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

3// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

{// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

G// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

?// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

9// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

8// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

9// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

x// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

(// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

)// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

U// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

:// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

R// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

w// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

*// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

*// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

v// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

V// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

<// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

P// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

h// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

B// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

*// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

>// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

b// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

L// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

I// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

_// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

=// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

1// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

*// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

T// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

=// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

u// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

p// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

Q// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

i// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

g// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

s// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

c// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

d// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

,// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

 // What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

n// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

o// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

r// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

m// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

a// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

S// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

t// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

y// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

l// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

e// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

}// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

;// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;


// What the page needs of the program the editor holds open.
using ReviewedProgram = OpenProgramVariables;

