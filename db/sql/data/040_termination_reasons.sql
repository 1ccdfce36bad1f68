-- eSocial table 19, the termination reasons, as published: the three reasons of a transfer without
-- termination of the contract, which the worker transfer offers.
INSERT INTO cre (codigo, descricao) VALUES ('11', 'Transferência de empregado para empresa do mesmo grupo empresarial que tenha assumido os encargos trabalhistas, sem que tenha havido rescisão do contrato de trabalho');
INSERT INTO cre (codigo, descricao) VALUES ('12', 'Transferência de empregado da empresa consorciada para o consórcio que tenha assumido os encargos trabalhistas, e vice-versa, sem que tenha havido rescisão do contrato de trabalho');
INSERT INTO cre (codigo, descricao) VALUES ('13', 'Transferência de empregado de empresa ou consórcio, para outra empresa ou consórcio que tenha assumido os encargos trabalhistas por motivo de sucessão (fusão, cisão ou incorporação), sem que tenha havido rescisão do contrato de trabalho');
