-- Work-accident options by kind (SGA, PCA, ACA, SGD, NLE).
CREATE TABLE catopc (
  codigo  VARCHAR(3) NOT NULL,
  catcod  VARCHAR(10) NOT NULL,
  catdsc  VARCHAR(250),
  CONSTRAINT pk_catopc PRIMARY KEY (codigo, catcod)
);
